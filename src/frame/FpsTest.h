#pragma once
// The frame-rate read-out: once a second, the rate of the frame that ends the second.
// It sits in the start scene's persistent overlay, switched off unless the player or a
// tester asks for it (`vexo --fps`).
#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

namespace Quorbit {

class FpsTest : public platform::Component {
 public:
  platform::Ref<platform::Text> m_fps;
  float time = 0;  // seconds gathered towards the next read-out

  void Update() override;
  static void Reflect(platform::ClassBuilder<FpsTest>& c);
};

}  // namespace Quorbit
