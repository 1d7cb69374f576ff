/*
 * Forwards a component's requests for switching, routines and timed calls to the world of its
 * object and that world's scheduler. No timing state is kept here. Each method goes through
 * gameObject_, so the component must be attached first.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

Transform* Component::transform() const { return &gameObject_->transform(); }

void Component::enabled(bool value) { gameObject_->world().SetComponentEnabled(*this, value); }

Coroutine Component::StartCoroutine(Routine routine) {
  // Refused only when both tests fail: a disabled component on an active object can still start a
  // routine. A refusal returns an empty handle.
  if (!live_ && !gameObject_->activeInHierarchy()) {
    World::ReportError(this, "StartCoroutine", "the object is inactive, so the routine cannot start");
    return {};
  }
  return gameObject_->world().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { gameObject_->world().scheduler().Stop(routine); }
void Component::StopAllCoroutines() { gameObject_->world().scheduler().StopAll(*this); }

void Component::Invoke(std::string_view method, double delay) { InvokeRepeating(method, delay, -1); }

void Component::InvokeRepeating(std::string_view method, double delay, double rate) {
  // Checked at once, so a wrong name is reported at the call and not after the delay.
  if (!Class().FindMethod(method)) {
    World::ReportError(this, "Invoke", "no method named " + std::string(method));
    return;
  }
  gameObject_->world().scheduler().Invoke(*this, std::string(method), delay, rate);
}

void Component::CancelInvoke() { gameObject_->world().scheduler().CancelInvoke(*this, {}); }
void Component::CancelInvoke(std::string_view method) { gameObject_->world().scheduler().CancelInvoke(*this, method); }
bool Component::IsInvoking() const { return gameObject_->world().scheduler().IsInvoking(*this, {}); }
bool Component::IsInvoking(std::string_view method) const {
  return gameObject_->world().scheduler().IsInvoking(*this, method);
}

}  // namespace platform
