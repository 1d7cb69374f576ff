#pragma once
// The base of the 2D colliders: one Box2D fixture on the body of the nearest live
// Rigidbody2D (this object or a parent), or on a static body of its own when there is none.
// The fixture lives only while the collider is active and enabled.
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/BodyLink.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  // Below this extent (units) a collider has no fixture: an object scaled from 0 touches
  // nothing until it has grown.
  static constexpr float kMinExtent = 0.001f;
  bool hasFixture() const { return fixture_ != nullptr; }
  bool isTrigger() const { return isTrigger_; }
  // A switch at run time is a new contact: the fixture is rebuilt, so a body resting on
  // this collider falls through once it turns into a trigger, and hears trigger-enter.
  void isTrigger(bool value);
  Vec2 offset() const { return offset_; }
  void offset(Vec2 value);
  // The body this collider moves with; nullptr for a lone (static) collider.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(ClassBuilder<Collider2D>& c);

 protected:
  // The shape in the body's frame: `center` and `angle` (radians) place the collider there,
  // `scale` is its object's world scale, read when the fixture is built. Returns nullptr
  // for a shape of (nearly) no extent, which Box2D cannot take: no fixture then.
  virtual std::unique_ptr<b2Shape> MakeShape(Vec2 center, float angle, Vec2 scale) const = 0;
  // Puts the fixture back with the current settings (or removes it when not live).
  void Rebuild();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  Rigidbody2D* FindRigidbody() const;
  void RemoveFixture();
  void DropOwnBody();

  bool isTrigger_ = false;
  Vec2 offset_;
  Vec3 builtScale_ = Vec3::One();  // the world scale the fixture was made at
  PhysicsWorld* physics_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  BodyLink ownLink_;
};

}  // namespace platform
