#pragma once
// The loading spinner: turns its object 2 degrees about z every frame, so it spins at the
// frame rate and a stalled frame shows as a stalled spinner.
#include "platform/core/GameObject.h"

namespace Quorbit {

class LoadingMove : public platform::Component {
 public:
  static constexpr float kDegreesPerFrame = 2;

  void Update() override;
  static void Reflect(platform::ClassBuilder<LoadingMove>&) {}
};

}  // namespace Quorbit
