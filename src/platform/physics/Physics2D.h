#pragma once
// Game code's view of the running engine's 2D physics.
#include "platform/core/Math.h"

namespace platform {

class Collider2D;

struct Physics2D {
  static Vec2 gravity();  // (0, -9.81) unless changed
  static void gravity(Vec2 value);
  // The pair stops (or resumes) colliding and hearing of each other; a contact they are
  // in ends at the next step. Either may be null: then nothing happens but a logged error.
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);
};

}  // namespace platform
