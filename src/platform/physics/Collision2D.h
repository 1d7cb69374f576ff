#pragma once
// What a component hears about a solid contact, named the way the games expect: `collider`
// is the OTHER object's collider and `otherCollider` this object's own.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;   // world space
  Vec2 normal;  // points from the other collider towards this one
};

struct Collision2D {
  Ref<Collider2D> collider;       // the other object's collider
  Ref<Collider2D> otherCollider;  // this object's collider
  Ref<Rigidbody2D> rigidbody;     // the other's body; empty when it is a lone static collider
  Ref<GameObject> gameObject;     // the other object
  std::vector<ContactPoint2D> contacts;
  Vec2 relativeVelocity;  // the other's velocity minus this one's (before impact, on enter)
};

}  // namespace platform
