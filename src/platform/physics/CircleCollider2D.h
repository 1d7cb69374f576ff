#pragma once
// A circle collider: `radius` in the object's local units (scaled by its larger axis),
// centred on `offset`.
#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void radius(float value);

  static void Reflect(ClassBuilder<CircleCollider2D>& c);

 protected:
  std::unique_ptr<b2Shape> MakeShape(Vec2 center, float angle, Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
