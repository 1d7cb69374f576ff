#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {
BodyLink& LinkOf(b2Body& body) { return *reinterpret_cast<BodyLink*>(body.GetUserData().pointer); }
const Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
}

class WakeDynamic : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};
// Box2D's calls into itself are bound by the dynamic linker at their first use, a few
// microseconds each: the first step of play, and the first contacts after it, paid for dozens.
// A world of its own in which boxes, balls and a sensor meet is stepped once, where the first
// world is made; it shares nothing with the game's.
void BindBox2dCalls() {
  static const bool bound = [] {
    b2World world(b2Vec2(0.0f, -9.81f));
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    b2CircleShape ball;
    ball.m_radius = 0.5f;
    b2BodyDef ground;
    b2Body* floor = world.CreateBody(&ground);
    floor->CreateFixture(&box, 0);
    floor->CreateFixture(&ball, 0);
    b2FixtureDef sensor;
    sensor.shape = &ball;
    sensor.isSensor = true;
    floor->CreateFixture(&sensor);
    b2BodyDef moving;
    moving.type = b2_dynamicBody;
    moving.position = {0.5f, 1.5f};
    moving.bullet = true;
    b2Body* falling = world.CreateBody(&moving);
    falling->CreateFixture(&box, 1);
    falling->CreateFixture(&ball, 1);
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 50, 8, 3);
    falling->SetTransform({0, 1}, 0);
    world.Step(1.0f / 50, 8, 3);
    world.DestroyBody(falling);
    return true;
  }();
  (void)bound;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  BindBox2dCalls();
  world_->SetContactListener(&recorder_);
  world_->SetContactFilter(&recorder_);
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::gravity(Vec2 value) {
  world_->SetGravity({value.x, value.y});
  // Resting bodies would otherwise sleep through the change.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  if (recorder_.Ignoring(&a, &b) == ignore) return;
  recorder_.Ignore(&a, &b, ignore);
  Refilter(a);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
  return recorder_.Ignoring(&a, &b);
}

void PhysicsWorld::Refilter(const Collider2D& collider) {
  if (collider.fixture_) collider.fixture_->Refilter();
}

void PhysicsWorld::Forget(const Collider2D& collider) {
  recorder_.Forget(&collider);
  std::erase(sizeless_, &collider);
}

void PhysicsWorld::WaitForSize(Collider2D& collider, bool waiting) {
  const bool known = std::find(sizeless_.begin(), sizeless_.end(), &collider) != sizeless_.end();
  if (waiting && !known) sizeless_.push_back(&collider);
  if (!waiting && known) std::erase(sizeless_, &collider);
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

b2Body* PhysicsWorld::CreateBody(BodyLink& link, const b2BodyDef& def) {
  link.synced = ReadPose(*link.transform);
  b2BodyDef placed = def;
  placed.position = {link.synced.position.x, link.synced.position.y};
  placed.angle = link.synced.angle * kDeg2Rad;
  placed.userData.pointer = reinterpret_cast<uintptr_t>(&link);
  link.bodyAngle = placed.angle;
  return world_->CreateBody(&placed);
}

void PhysicsWorld::DestroyBody(b2Body* body) { world_->DestroyBody(body); }

void PhysicsWorld::FixedStep() {
  const std::set<ColliderPair> carried = RebuildRescaledColliders();
  PushMovedTransforms();
  recorder_.BeginStep();
  world_->Step(static_cast<float>(engine_.clock().fixedDeltaTime()), kVelocityIterations, kPositionIterations);
  PullBodyPoses();

  // Everything is read out before any component runs: a handler may remove fixtures and
  // with them the contacts listed here. A pair that touched before its collider was rebuilt
  // for a new scale and touches again goes on staying rather than beginning anew.
  std::vector<BufferedContact> begun = recorder_.TakeBegun();
  std::erase_if(begun, [&](const BufferedContact& c) { return carried.contains(PairOf(c.a.Get(), c.b.Get())); });
  std::vector<BufferedContact> staying;
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    const Collider2D& a = ColliderOf(*c->GetFixtureA());
    const Collider2D& b = ColliderOf(*c->GetFixtureB());
    if (c->IsTouching() && !c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor() &&
        (!recorder_.BeganThisStep(c) || carried.contains(PairOf(&a, &b))) &&
        (HearsCollisionStay(a) || HearsCollisionStay(b)))
      staying.push_back(Describe(*c));
  }
  DeliverContacts(begun, ContactPhase::Begin);
  DeliverContacts(staying, ContactPhase::Stay);
}

void PhysicsWorld::PushMovedTransforms() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    BodyLink& link = LinkOf(*b);
    const Pose2D now = ReadPose(*link.transform);
    if (now == link.synced) continue;
    link.synced = now;
    WakeTouching(*b);  // what rested on it must notice it has gone
    b->SetTransform({now.position.x, now.position.y}, now.angle * kDeg2Rad);
    link.bodyAngle = b->GetAngle();
    if (b->GetType() == b2_staticBody) WakeOverlapping(*b);
    else b->SetAwake(true);
  }
}

// A collider follows its object's scale as set by code, as it follows the position. Returns
// the pairs that were touching through a rebuilt collider.
std::set<PhysicsWorld::ColliderPair> PhysicsWorld::RebuildRescaledColliders() {
  std::vector<Collider2D*> rescaled;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      if (collider->transform()->lossyScale() != collider->builtScale_) rescaled.push_back(collider);
    }
  for (Collider2D* collider : sizeless_)
    if (collider->transform()->lossyScale() != collider->builtScale_) rescaled.push_back(collider);
  std::set<ColliderPair> touching;
  for (Collider2D* collider : rescaled) {
    if (b2Fixture* own = collider->fixture_)
      for (b2ContactEdge* edge = own->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& c = *edge->contact;
        if (!c.IsTouching() || (c.GetFixtureA() != own && c.GetFixtureB() != own)) continue;
        touching.insert(PairOf(&ColliderOf(*c.GetFixtureA()), &ColliderOf(*c.GetFixtureB())));
      }
    collider->Rebuild();
    if (b2Body* body = collider->fixture_ ? collider->fixture_->GetBody() : nullptr) body->SetAwake(true);
  }
  return touching;
}

void PhysicsWorld::WakeTouching(b2Body& body) {
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void PhysicsWorld::PullBodyPoses() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    BodyLink& link = LinkOf(*b);
    if (link.rigidbody && link.rigidbody->freezePosition()) {
      // The solver may have pushed it out of a contact: put it back, keeping only its turn.
      b->SetTransform({link.synced.position.x, link.synced.position.y}, b->GetAngle());
      b->SetLinearVelocity({0, 0});
    }
    // An unturned body leaves the angle as the transform had it: degrees to radians and
    // back is not exact, and a frozen object should not creep.
    const float angle = b->GetAngle() == link.bodyAngle ? link.synced.angle : b->GetAngle() * kRad2Deg;
    WritePose(*link.transform, {{b->GetPosition().x, b->GetPosition().y}, angle});
    link.synced = ReadPose(*link.transform);
    link.bodyAngle = b->GetAngle();
  }
}

// A static body moved into sleeping bodies: Box2D only updates contacts of awake ones.
void PhysicsWorld::WakeOverlapping(b2Body& body) {
  WakeDynamic wake;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&wake, f->GetAABB(i));
}

}  // namespace platform
