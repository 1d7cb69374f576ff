#pragma once
// A Box2D body for its object and the colliders on it and below it. The body exists while
// the component is active and enabled; settings made before that are kept and applied.
// Angles are degrees, as on transforms.
#include "platform/core/Component.h"
#include "platform/physics/BodyLink.h"

class b2Body;

namespace platform {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void bodyType(RigidbodyType2D value);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void isKinematic(bool value) { bodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // The whole body's mass, whatever the size of its colliders.
  float mass() const { return mass_; }
  void mass(float value);
  float drag() const { return drag_; }
  void drag(float value);
  float angularDrag() const { return angularDrag_; }
  void angularDrag(float value);
  float gravityScale() const { return gravityScale_; }
  void gravityScale(float value);
  bool freezeRotation() const { return freezeRotation_; }
  void freezeRotation(bool value);
  // A body frozen in position stays where code puts it: its contacts still begin and stay,
  // but neither gravity nor a collision moves it.
  bool freezePosition() const { return freezePosition_; }
  void freezePosition(bool value);
  // A body that is not simulated neither moves nor touches anything.
  bool simulated() const { return simulated_; }
  void simulated(bool value);

  Vec2 velocity() const;
  void velocity(Vec2 value);
  float angularVelocity() const;  // degrees per second
  void angularVelocity(float degreesPerSecond);
  Vec2 position() const;  // the body's world position, or its transform's without a body

  // A force acts over the next step; an impulse changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(ClassBuilder<Rigidbody2D>& c);

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  void ApplySettings();
  void ApplyMass();
  void RebuildColliders();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  bool freezePosition_ = false;
  bool simulated_ = true;
  Vec2 velocity_;               // kept while there is no body
  float angularVelocity_ = 0;   // degrees per second, likewise
  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  BodyLink link_;
};

}  // namespace platform

namespace platform {

// Written by name in data ("Dynamic", "Kinematic", "Static"); numbers are read too.
template <>
struct Codec<RigidbodyType2D> {
  static Json Write(const RigidbodyType2D& v, RefWriter&);
  static void Read(RigidbodyType2D& v, const Json& j, RefReader&);
};

}  // namespace platform
