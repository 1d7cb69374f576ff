/*
 * Turns a box collider's size into a Box2D polygon, placed by the centre, angle and scale it is
 * given.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace platform {

void BoxCollider2D::Reflect(ClassBuilder<BoxCollider2D>& c) {
  c.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::size(Vec2 value) {
  size_ = value;
  Rebuild();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(Vec2 center, float angle, Vec2 scale) const {
  // A box too thin on either axis after scaling gets no shape; callers must expect null.
  if (std::fabs(size_.x * scale.x) < kMinExtent || std::fabs(size_.y * scale.y) < kMinExtent) return nullptr;
  auto box = std::make_unique<b2PolygonShape>();
  // SetAsBox takes half extents: size 3 at scale 2 passes 3.
  box->SetAsBox(size_.x * scale.x / 2, size_.y * scale.y / 2, {center.x, center.y}, angle);
  return box;
}

}  // namespace platform
