/*
 * Invokes onClick for a click, testing interactability on its arrival, so disabling mid-press
 * silences it.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Reflect(ClassBuilder<Button>& c) { c.Base<Selectable>().Field("onClick", &Button::onClick); }

}  // namespace platform
