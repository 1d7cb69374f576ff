/*
 * Keeps a collider's Box2D fixture in step with its settings: enabling, disabling and changed
 * settings go through Rebuild, which removes the old fixture and attaches a new one. Rebuild picks
 * the body, places the collider in that body's frame and asks the subclass's MakeShape for the
 * geometry. User data leads back from Box2D: a fixture's pointer to its collider, a body's to its
 * BodyLink.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

void Collider2D::Reflect(ClassBuilder<Collider2D>& c) {
  c.Field("isTrigger", &Collider2D::isTrigger_).Field("offset", &Collider2D::offset_);
}

void Collider2D::OnEnable() {
  physics_ = &PhysicsWorld::Current();
  Rebuild();
}

void Collider2D::OnDisable() { Rebuild(); }

void Collider2D::OnDestroy() {
  if (physics_) physics_->Forget(*this);
}

void Collider2D::isTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  Rebuild();
}

void Collider2D::offset(Vec2 value) {
  offset_ = value;
  Rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!fixture_) return nullptr;
  return reinterpret_cast<BodyLink*>(fixture_->GetBody()->GetUserData().pointer)->rigidbody;
}

// The nearest object wins. A Rigidbody2D without a body yet is passed over; its own OnEnable later
// rebuilds the colliders that belong to it.
Rigidbody2D* Collider2D::FindRigidbody() const {
  for (const Transform* t = transform(); t; t = t->parent())
    for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled() && rb->body_) return rb;
  return nullptr;
}

// The body is fetched first, as the fixture is gone after DestroyFixture. Box2D then recomputes
// the mass from the remaining shapes, so the rigidbody's own mass is applied again.
void Collider2D::RemoveFixture() {
  if (!fixture_) return;
  b2Body* body = fixture_->GetBody();
  body->DestroyFixture(fixture_);
  fixture_ = nullptr;
  if (Rigidbody2D* rb = reinterpret_cast<BodyLink*>(body->GetUserData().pointer)->rigidbody) rb->ApplyMass();
}

void Collider2D::DropOwnBody() {
  if (!ownBody_) return;
  if (fixture_ && fixture_->GetBody() == ownBody_) fixture_ = nullptr;  // goes with the body
  physics_->DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

void Collider2D::Rebuild() {
  RemoveFixture();
  if (physics_) physics_->WaitForSize(*this, false);
  Rigidbody2D* rb = isActiveAndEnabled() ? FindRigidbody() : nullptr;
  // A collider that is still alone keeps its static body and only gets a new fixture on it.
  if (!isActiveAndEnabled() || rb) DropOwnBody();
  if (!isActiveAndEnabled()) return;

  b2Body* body = rb ? rb->body_ : ownBody_;
  if (!body) {
    ownLink_.transform = transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    body = ownBody_ = physics_->CreateBody(ownLink_, def);
  }
  // The collider's place in the body's frame, from the two objects' world poses. The body's
  // own object is read rather than the body: code may have moved it since the last step.
  const Pose2D bodyPose = ReadPose(*reinterpret_cast<BodyLink*>(body->GetUserData().pointer)->transform);
  const Vec3 center = transform()->TransformPoint({offset_.x, offset_.y, 0});
  // Undoes the body's turn: with the body at (1, 0) turned 90 degrees, a centre at (1, 2) lies (0,
  // 2) away and becomes (2, 0) in its frame.
  const b2Vec2 local = b2MulT(b2Rot(bodyPose.angle * kDeg2Rad),
                              b2Vec2(center.x - bodyPose.position.x, center.y - bodyPose.position.y));
  const float angle = (ReadPose(*transform()).angle - bodyPose.angle) * kDeg2Rad;
  const Vec3 scale = transform()->lossyScale();
  // Noted before the size test, so a collider left without a fixture is also retried only once its
  // scale differs from this one.
  builtScale_ = scale;
  const std::unique_ptr<b2Shape> shape =
      MakeShape({local.x, local.y}, angle, {std::fabs(scale.x), std::fabs(scale.y)});
  if (!shape) {  // too small to touch anything; built once its scale lets it grow
    physics_->WaitForSize(*this, true);
    return;
  }

  b2FixtureDef def;
  def.shape = shape.get();
  def.density = 1;  // the body scales its mass to Rigidbody2D::mass
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = body->CreateFixture(&def);
  if (rb) rb->ApplyMass();
}

}  // namespace platform
