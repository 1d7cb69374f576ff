#include "platform/physics/ContactDelivery.h"

#include <exception>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

// The collider's object, and its body's object when the collider sits on a child.
std::vector<GameObject*> Listeners(const Collider2D& collider) {
  std::vector<GameObject*> objects{collider.gameObject()};
  if (Rigidbody2D* rb = collider.attachedRigidbody(); rb && rb->gameObject() != collider.gameObject())
    objects.push_back(rb->gameObject());
  return objects;
}

template <class Call>
void Notify(const Collider2D& self, const char* where, Call&& call) {
  for (GameObject* object : Listeners(self)) {
    // A copy: a handler may add or remove components.
    const std::vector<std::shared_ptr<Component>> components = object->Components();
    for (const auto& c : components) {
      if (!c->isActiveAndEnabled()) continue;
      try {
        call(*c);
      } catch (const std::exception& e) {
        World::ReportError(c.get(), where, e.what());
      } catch (...) {
        World::ReportError(c.get(), where, "unknown error");
      }
    }
  }
}

Collision2D Seen(const BufferedContact& contact, Collider2D& self, Collider2D& other, bool selfIsA) {
  Collision2D seen;
  seen.collider = Ref<Collider2D>(&other);
  seen.otherCollider = Ref<Collider2D>(&self);
  seen.rigidbody = Ref<Rigidbody2D>(other.attachedRigidbody());
  seen.gameObject = Ref<GameObject>(other.gameObject());
  // Box2D's normal runs from a to b; each side sees it pointing at itself.
  const Vec2 normal = selfIsA ? contact.normal * -1.0f : contact.normal;
  for (Vec2 p : contact.points) seen.contacts.push_back({p, normal});
  seen.relativeVelocity = selfIsA ? contact.velocityB - contact.velocityA : contact.velocityA - contact.velocityB;
  return seen;
}

}  // namespace

void DeliverContacts(const std::vector<BufferedContact>& contacts, ContactPhase phase) {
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
      const Collision2D seen = Seen(contact, *self, *other, selfIsA);
      if (phase == ContactPhase::Begin)
        Notify(*self, "OnCollisionEnter2D", [&](Component& c) { c.OnCollisionEnter2D(seen); });
      else
        Notify(*self, "OnCollisionStay2D", [&](Component& c) { c.OnCollisionStay2D(seen); });
    }
}

}  // namespace platform
