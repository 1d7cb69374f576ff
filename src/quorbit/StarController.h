#pragma once
// A background star of the play: rises while the camera homes to the next planet and
// starts again at the bottom with a new brightness, speed and size.
#include "platform/core/GameObject.h"

namespace platform {
class SpriteRenderer;
}

namespace Quorbit {

class StarController : public platform::Component {
 public:
  platform::Vec3 mMoveSpeed;
  platform::Vec3 mScale;  // the template's scale, taken when it wakes
  platform::Ref<platform::SpriteRenderer> ThisSpriite;

  // The star's drawn box: local x in ±0.37, y in ±0.72.
  static constexpr float kHalfWidth = 0.37f;
  static constexpr float kHalfHeight = 0.72f;
  // The largest size it picks, times mScale.
  static constexpr float kLargestSize = 0.75f;

  void DestroyStar();

  void Awake() override;
  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<StarController>& c);

 private:
  void ChooseSpeedAndSize(bool respawn);
  void RandomAlpha();
};

}  // namespace Quorbit
