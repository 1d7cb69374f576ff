#pragma once
// Box2D's two hooks into a step. Both only read and write down: the world is locked while
// they run, so components hear about contacts after the step and never from in here.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2Contact;
class b2Fixture;

namespace platform {

class Collider2D;

// One contact between the colliders `a` and `b`, as it stood when it was written down.
struct BufferedContact {
  Ref<Collider2D> a, b;
  bool trigger = false;
  std::array<Vec2, 2> points;  // world space (Box2D's most per manifold)
  int pointCount = 0;          // none for triggers
  Vec2 normal;               // from a towards b
  Vec2 velocityA, velocityB;
};

BufferedContact Describe(b2Contact& contact);

class ContactRecorder : public b2ContactListener, public b2ContactFilter {
 public:
  void BeginStep() {
    begun_.clear();
    begunContacts_.clear();
  }
  // Contacts that began touching since BeginStep, in the order Box2D found them.
  std::vector<BufferedContact> TakeBegun() { return std::move(begun_); }
  bool BeganThisStep(const b2Contact* contact) const { return begunContacts_.contains(contact); }

  void Ignore(const Collider2D* a, const Collider2D* b, bool ignore);
  bool Ignoring(const Collider2D* a, const Collider2D* b) const;
  // A destroyed collider's address may come back as a new one; its pairs go with it.
  void Forget(const Collider2D* collider);

  void BeginContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  using Pair = std::pair<const Collider2D*, const Collider2D*>;
  static Pair Key(const Collider2D* a, const Collider2D* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

  std::vector<BufferedContact> begun_;
  std::unordered_set<const b2Contact*> begunContacts_;
  std::set<Pair> ignored_;
};

}  // namespace platform
