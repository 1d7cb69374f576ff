#pragma once
// The colour fog over the play: its colour wanders between random targets a little each
// fixed step, and it drifts towards random points, easing in near them.
#include "platform/core/GameObject.h"

namespace platform {
class SpriteRenderer;
}

namespace Quorbit {

class FogConltroller : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> m_Sprite;
  float m_Speed = 1;
  platform::Vec3 m_TargetArray;  // the drift target
  float mTime = 0;               // drift acceleration time, 0..1
  float b = 0, g = 0, r = 0;     // colour targets

  static constexpr float mColorIgnore = 0.004f;
  static constexpr float mColorChangeSpeed = 0.002f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<FogConltroller>& c);

 private:
  // Moves one colour component a step towards its target, drawing a new target on arrival.
  static float StepComponent(float current, float& target);
};

}  // namespace Quorbit
