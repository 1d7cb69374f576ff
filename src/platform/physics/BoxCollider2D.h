#pragma once
// A box collider: `size` in the object's local units, centred on `offset`.
#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void size(Vec2 value);

  static void Reflect(ClassBuilder<BoxCollider2D>& c);

 protected:
  std::unique_ptr<b2Shape> MakeShape(Vec2 center, float angle, Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace platform
