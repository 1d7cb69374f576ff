#pragma once
// The Box2D world of one engine, stepped as an engine system at the fixed step.
//
// Each step: transforms moved by game code are carried into their bodies (static and
// kinematic bodies follow their transform, a dynamic one is teleported), Box2D steps by the
// fixed delta, awake bodies write their pose back (x, y and rotation about z in degrees),
// and only then are the buffered contacts handed to components: collision-begin or
// trigger-enter on the step a contact starts touching, collision-stay on every later step
// while it still does. The Box2D world is never changed from inside one of its callbacks.
//
// Box2D makes no contacts between two bodies neither of which is dynamic, so a kinematic
// body meets neither static colliders nor other kinematic bodies (solid or trigger).
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/ContactRecorder.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace platform {

class PhysicsWorld : public EngineSystem {
 public:
  // Box2D's usual solver settings for games.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The engine's world, made on first use.
  static PhysicsWorld& Of(Engine& engine) { return engine.System<PhysicsWorld>(); }
  static PhysicsWorld& Current() { return Of(Engine::Current()); }

  Vec2 gravity() const;
  void gravity(Vec2 value);
  void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
  bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;
  int bodyCount() const;

  void FixedStep() override;

  // For the physics components: a body placed at its link's transform, owned by the
  // caller until DestroyBody (which also removes its fixtures).
  b2Body* CreateBody(BodyLink& link, const b2BodyDef& def);
  void DestroyBody(b2Body* body);
  void Forget(const Collider2D& collider);
  // A live collider too small for a fixture waits here until its scale lets it have one.
  void WaitForSize(Collider2D& collider, bool waiting);
  // After the pair's filtering changed, so Box2D looks at their contact again.
  void Refilter(const Collider2D& collider);

 private:
  using ColliderPair = std::pair<const Collider2D*, const Collider2D*>;
  static ColliderPair PairOf(const Collider2D* a, const Collider2D* b) { return a < b ? ColliderPair{a, b} : ColliderPair{b, a}; }
  void PushMovedTransforms();
  std::set<ColliderPair> RebuildRescaledColliders();
  void PullBodyPoses();
  void WakeTouching(b2Body& body);
  void WakeOverlapping(b2Body& body);

  Engine& engine_;
  ContactRecorder recorder_;  // outlives the Box2D world that calls it
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> sizeless_;
};

}  // namespace platform
