#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

namespace platform {

void BoxCollider2D::Reflect(ClassBuilder<BoxCollider2D>& c) {
  c.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::size(Vec2 value) {
  size_ = value;
  Rebuild();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(Vec2 center, float angle, Vec2 scale) const {
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(size_.x * scale.x / 2, size_.y * scale.y / 2, {center.x, center.y}, angle);
  return box;
}

}  // namespace platform
