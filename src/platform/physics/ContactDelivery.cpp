#include "platform/physics/ContactDelivery.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

// The collider's object hears its contacts, and so does its body's object when the
// collider sits on a child; `visit` sees each of them once.
template <class Visit>
void ForEachListener(const Collider2D& collider, Visit&& visit) {
  visit(*collider.gameObject());
  if (Rigidbody2D* rb = collider.attachedRigidbody(); rb && rb->gameObject() != collider.gameObject())
    visit(*rb->gameObject());
}

template <class Call>
void Notify(const Collider2D& self, const char* where, Call&& call) {
  ForEachListener(self, [&](GameObject& object) {
    // By index: a handler may add components (removal waits for the end of the frame).
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component* c = object.Components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      try {
        call(*c);
      } catch (const std::exception& e) {
        World::ReportError(c, where, e.what());
      } catch (...) {
        World::ReportError(c, where, "unknown error");
      }
    }
  });
}

void Fill(Collision2D& seen, const BufferedContact& contact, Collider2D& self, Collider2D& other, bool selfIsA) {
  seen.collider = Ref<Collider2D>(&other);
  seen.otherCollider = Ref<Collider2D>(&self);
  seen.rigidbody = Ref<Rigidbody2D>(other.attachedRigidbody());
  seen.gameObject = Ref<GameObject>(other.gameObject());
  // Box2D's normal runs from a to b; each side sees it pointing at itself.
  const Vec2 normal = selfIsA ? contact.normal * -1.0f : contact.normal;
  seen.contacts.clear();
  for (int i = 0; i < contact.pointCount; ++i) seen.contacts.push_back({contact.points[i], normal});
  seen.relativeVelocity = selfIsA ? contact.velocityB - contact.velocityA : contact.velocityA - contact.velocityB;
}

}  // namespace

bool HearsCollisionStay(const Collider2D& collider) {
  bool hears = false;
  ForEachListener(collider, [&](GameObject& object) {
    for (const auto& c : object.Components())
      hears = hears || ((c->Class().callbacks & kHasCollisionStay) && c->isActiveAndEnabled());
  });
  return hears;
}

void DeliverContacts(const std::vector<BufferedContact>& contacts, ContactPhase phase) {
  Collision2D seen;  // one for all, so its list of points is allocated once
  for (const BufferedContact& contact : contacts)
    for (bool selfIsA : {true, false}) {
      Collider2D* self = (selfIsA ? contact.a : contact.b).Get();
      Collider2D* other = (selfIsA ? contact.b : contact.a).Get();
      // An earlier handler may have switched either collider off.
      if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) continue;
      if (contact.trigger) {
        if (phase == ContactPhase::Begin)
          Notify(*self, "OnTriggerEnter2D", [&](Component& c) { c.OnTriggerEnter2D(*other); });
        continue;
      }
      if (phase == ContactPhase::Stay && !HearsCollisionStay(*self)) continue;
      Fill(seen, contact, *self, *other, selfIsA);
      if (phase == ContactPhase::Begin)
        Notify(*self, "OnCollisionEnter2D", [&](Component& c) { c.OnCollisionEnter2D(seen); });
      else
        Notify(*self, "OnCollisionStay2D", [&](Component& c) { c.OnCollisionStay2D(seen); });
    }
}

}  // namespace platform
