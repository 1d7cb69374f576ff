/*
 * Passes each pointer event to the matching delegate, if one is set, with the listener's own
 * object.
 */
#include "platform/ui/PointerListener.h"

#include "platform/core/GameObject.h"

namespace platform {

PointerListener& PointerListener::Get(GameObject& object) {
  // Reusing the listener found here keeps the handlers already assigned to it.
  if (auto* found = object.GetComponent<PointerListener>()) return *found;
  return *object.AddComponent<PointerListener>();
}

void PointerListener::OnPointerDown(const PointerEventData&) {
  if (Delegate f = onDown) f(*gameObject());  // a handler may replace itself
}
void PointerListener::OnPointerUp(const PointerEventData&) {
  if (Delegate f = onUp) f(*gameObject());
}
void PointerListener::OnPointerClick(const PointerEventData&) {
  if (Delegate f = onClick) f(*gameObject());
}

}  // namespace platform
