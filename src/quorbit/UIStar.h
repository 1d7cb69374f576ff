#pragma once
// A star drifting up the Quorbit backdrop while no game runs; it starts again at the
// bottom with a new speed and size.
#include "platform/core/GameObject.h"

namespace platform {
class RectTransform;
}

namespace Quorbit {

class UIStar : public platform::Component {
 public:
  platform::Vec3 mMoveSpeed;
  platform::Vec3 mScale;  // the scale set in the editor

  void DestroyStar();

  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<UIStar>& c);

 private:
  void ChooseSpeedAndSize();
  // The star's place in its parent: a UI star is placed by its rect, which the canvas's
  // layout writes into the transform.
  platform::Vec3 LocalPosition() const;
  void LocalPosition(platform::Vec3 at);
  platform::RectTransform* rect_ = nullptr;  // on the same object, so it lives as long
};

}  // namespace Quorbit
