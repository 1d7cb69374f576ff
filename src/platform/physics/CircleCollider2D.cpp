/*
 * Sizes a Box2D circle from the local radius and the object's scale, and has the base class
 * rebuild the fixture when the radius changes.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace platform {

void CircleCollider2D::Reflect(ClassBuilder<CircleCollider2D>& c) {
  c.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::radius(float value) {
  radius_ = value;
  Rebuild();
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(Vec2 center, float /*angle*/, Vec2 scale) const {
  // A radius of 0.5 under scale (2, 3) gives 1.5.
  const float radius = radius_ * std::max(scale.x, scale.y);
  if (radius < kMinExtent) return nullptr;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_radius = radius;
  circle->m_p = {center.x, center.y};
  return circle;
}

}  // namespace platform
