/*
 * Forwards game code's calls to the current engine's PhysicsWorld, turning pointers that may be
 * null into the references it takes.
 */
#include "platform/physics/Physics2D.h"

#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Vec2 Physics2D::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics2D::gravity(Vec2 value) { PhysicsWorld::Current().gravity(value); }

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b) {
    Log::Error("Physics2D.IgnoreCollision needs two colliders");
    return;
  }
  PhysicsWorld::Current().IgnoreCollision(*a, *b, ignore);
}

// A null on either side answers false, without the error IgnoreCollision logs.
bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) {
  return a && b && PhysicsWorld::Current().IsIgnoringCollision(*a, *b);
}

}  // namespace platform
