/*
 * Writes down what Box2D reports during a step, and decides which fixtures may meet. BeginContact
 * copies each new contact into a buffer to be taken after the step, while ShouldCollide consults
 * the set of ignored pairs. That set holds plain collider addresses, so a collider must be
 * forgotten when it is destroyed.
 */
#include "platform/physics/ContactRecorder.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Collider2D.h"

namespace platform {

namespace {
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

BufferedContact Describe(b2Contact& contact) {
  b2Fixture* fa = contact.GetFixtureA();
  b2Fixture* fb = contact.GetFixtureB();
  BufferedContact out;
  out.a = Ref<Collider2D>(ColliderOf(fa));
  out.b = Ref<Collider2D>(ColliderOf(fb));
  out.trigger = fa->IsSensor() || fb->IsSensor();
  // A trigger carries no points, normal or velocities.
  if (out.trigger) return out;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  static_assert(b2_maxManifoldPoints == 2);
  out.pointCount = contact.GetManifold()->pointCount;
  for (int i = 0; i < out.pointCount; ++i) out.points[i] = ToVec2(manifold.points[i]);
  out.normal = ToVec2(manifold.normal);
  // During BeginContact these are the speeds before the solver answers this contact; for a contact
  // described after the step they are the solved ones.
  out.velocityA = ToVec2(fa->GetBody()->GetLinearVelocity());
  out.velocityB = ToVec2(fb->GetBody()->GetLinearVelocity());
  return out;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  begunContacts_.insert(contact);
  begun_.push_back(Describe(*contact));
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (!b2ContactFilter::ShouldCollide(a, b)) return false;
  return ignored_.empty() || !Ignoring(ColliderOf(a), ColliderOf(b));
}

// Key sorts the two addresses, so (a, b) and (b, a) are one entry.
void ContactRecorder::Ignore(const Collider2D* a, const Collider2D* b, bool ignore) {
  if (ignore) ignored_.insert(Key(a, b));
  else ignored_.erase(Key(a, b));
}

bool ContactRecorder::Ignoring(const Collider2D* a, const Collider2D* b) const {
  return ignored_.contains(Key(a, b));
}

void ContactRecorder::Forget(const Collider2D* collider) {
  // The collider may be either half of a pair, so the whole set is searched.
  std::erase_if(ignored_, [collider](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace platform
