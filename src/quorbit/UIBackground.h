#pragma once
// The Quorbit backdrop on the canvas: spawns drifting stars every 0 to 0.5 s while no game
// runs.
#include "platform/core/GameObject.h"

namespace Quorbit {

class UIBackground : public platform::Component {
 public:
  platform::Ref<platform::GameObject> m_Star;   // the star template
  platform::Ref<platform::GameObject> m_Child;  // parent of the new stars
  float mTime = 0;

  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<UIBackground>& c);
};

}  // namespace Quorbit
