/*
 * Gives a game object a Box2D body while the component is enabled, and keeps the settings in
 * fields so that they outlast that body. Setters store the value and pass it on if a body exists;
 * OnEnable creates the body from the stored values and then draws in the colliders that belong to
 * it. OnDisable hands those colliders back before the body goes. Mass needs special care: Box2D
 * recomputes it on several changes, so ApplyMass has to run after each of them.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Indexed by the enum's numeric value, for writing and reading alike, so the order here must match
// RigidbodyType2D.
constexpr const char* kTypeNames[] = {"Dynamic", "Kinematic", "Static"};

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace

Json Codec<RigidbodyType2D>::Write(const RigidbodyType2D& v, RefWriter&) {
  return kTypeNames[static_cast<int>(v)];
}

// Takes the number or the name: 1 and "Kinematic" give the same type. A number outside 0 to 2, an
// unknown name or any other kind of value throws and leaves v as it was.
void Codec<RigidbodyType2D>::Read(RigidbodyType2D& v, const Json& j, RefReader&) {
  if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 3) {
    v = static_cast<RigidbodyType2D>(j.get<int>());
    return;
  }
  for (int i = 0; i < 3; ++i)
    if (j.is_string() && j.get_ref<const std::string&>() == kTypeNames[i]) {
      v = static_cast<RigidbodyType2D>(i);
      return;
    }
  throw std::invalid_argument("bodyType must be \"Dynamic\", \"Kinematic\" or \"Static\", not " + j.dump());
}

void Rigidbody2D::Reflect(ClassBuilder<Rigidbody2D>& c) {
  c.Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("mass", &Rigidbody2D::mass_)
      .Field("drag", &Rigidbody2D::drag_)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
      .Field("freezePosition", &Rigidbody2D::freezePosition_)
      .Field("simulated", &Rigidbody2D::simulated_);
}

// The link is filled in first because CreateBody reads the pose through its transform. body_ must
// be set before RebuildColliders, since FindRigidbody skips a rigidbody that has none.
void Rigidbody2D::OnEnable() {
  physics_ = &PhysicsWorld::Current();
  link_.transform = transform();
  link_.rigidbody = this;
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.linearVelocity = {velocity_.x, velocity_.y};
  def.angularVelocity = freezeRotation_ ? 0 : angularVelocity_ * kDeg2Rad;
  body_ = physics_->CreateBody(link_, def);
  ApplySettings();
  RebuildColliders();  // lone colliders below join this body
}

void Rigidbody2D::OnDisable() {
  if (!body_) return;
  // Collected before anything is removed: RemoveFixture destroys the fixture, which would break a
  // walk along the body's list.
  std::vector<Collider2D*> attached;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    attached.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
  // Each collider lets go of its fixture here, as DestroyBody would free the fixtures and leave
  // the colliders with dangling pointers.
  for (Collider2D* c : attached) c->RemoveFixture();
  physics_->DestroyBody(body_);
  body_ = nullptr;
  // A pooled object comes back at rest.
  velocity_ = {};
  angularVelocity_ = 0;
  // Colliders still live (this component alone was switched off) fall back to another
  // body or a static one of their own.
  for (Collider2D* c : attached) c->Rebuild();
}

// A collider below another live rigidbody finds that one first and is left alone.
void Rigidbody2D::RebuildColliders() {
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
    if (c->FindRigidbody() == this) c->Rebuild();
}

// ApplyMass comes last because SetType and SetFixedRotation can make Box2D recompute the mass from
// density.
void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  body_->SetType(ToBox2D(bodyType_));
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetEnabled(simulated_);
  ApplyMass();
}

// Box2D derives mass from density and area; the games give a body its mass directly, so
// the derived figures are scaled to it (keeping the centre and shape of the inertia).
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const bool hasShape = body_->GetFixtureList() != nullptr && data.mass > 0;
  // Inertia grows in line with mass. A 2 by 2 box at density 1 has mass 4; with mass_ at 2 the
  // ratio is 0.5, so its inertia is halved. Without a shape there is no mass to divide by, and
  // zero inertia means torque does not turn the body.
  data.I = hasShape ? data.I * (mass_ / data.mass) : 0;
  if (!hasShape) data.center.SetZero();
  data.mass = mass_;
  body_->SetMassData(&data);
}

void Rigidbody2D::bodyType(RigidbodyType2D value) {
  bodyType_ = value;
  ApplySettings();
}

void Rigidbody2D::mass(float value) {
  mass_ = value;
  ApplyMass();
}

void Rigidbody2D::drag(float value) {
  drag_ = value;
  if (body_) body_->SetLinearDamping(value);
}

void Rigidbody2D::angularDrag(float value) {
  angularDrag_ = value;
  if (body_) body_->SetAngularDamping(value);
}

void Rigidbody2D::gravityScale(float value) {
  gravityScale_ = value;
  if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::freezeRotation(bool value) {
  freezeRotation_ = value;
  if (!body_) return;
  body_->SetFixedRotation(value);
  ApplyMass();  // Box2D recomputes the mass when rotation is frozen or freed
}

// Only stops the present motion. The position itself is held by PhysicsWorld, which puts the body
// back after a step.
void Rigidbody2D::freezePosition(bool value) {
  freezePosition_ = value;
  if (body_ && value) body_->SetLinearVelocity({0, 0});
}

void Rigidbody2D::simulated(bool value) {
  simulated_ = value;
  if (body_) body_->SetEnabled(value);
}

// A live body knows its speed; velocity_ holds just the last value set, which serves as the
// starting speed of the next body.
Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::velocity(Vec2 value) {
  velocity_ = value;
  if (body_) body_->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // Box2D would still turn a body with frozen rotation that is given a spin.
  if (body_) body_->SetAngularVelocity(freezeRotation_ ? 0 : degreesPerSecond * kDeg2Rad);
}

// Reads the body, so a transform moved by code shows up here only after the next fixed step has
// carried it over.
Vec2 Rigidbody2D::position() const {
  if (!body_) return ReadPose(*transform()).position;
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else body_->ApplyForceToCenter({force.x, force.y}, true);
}

}  // namespace platform
