/*
 * Finds the ball's circle collider and turns its radius into a world-space top and bottom.
 */
#include "snake/Ball.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/CircleCollider2D.h"

namespace Snake {

void Ball::Awake() { sphereCollider = platform::Ref<platform::CircleCollider2D>(GetComponent<platform::CircleCollider2D>()); }

// The larger axis scale wins, sign dropped: radius 0.5 at scale (1, -2) gives 1. Without a
// collider the radius is 0, so TopY() and BottomY() both return the centre.
float Ball::Radius() const {
  const platform::CircleCollider2D* c = sphereCollider.Get();
  if (!c) return 0;
  const platform::Vec3 s = transform()->lossyScale();
  return c->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}
float Ball::TopY() const { return transform()->position().y + Radius(); }
float Ball::BottomY() const { return transform()->position().y - Radius(); }

void Ball::Reflect(platform::ClassBuilder<Ball>& c) {
  c.Field("sphereCollider", &Ball::sphereCollider).Field("value", &Ball::value).Field("killed", &Ball::killed);
}

}  // namespace Snake
