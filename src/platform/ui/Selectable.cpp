/*
 * Tracks whether a control is pressed and, each LateUpdate, writes the matching tint to its target
 * graphic, which Graphic::Paint multiplies into the colour.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiWalk.h"

namespace platform {

bool Selectable::IsInteractable() const { return interactable && UiStateOf(*gameObject()).interactable; }

// A press on a disabled control isn't recorded.
void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
  pressed_ = false;
  // LateUpdate sets the tint while the control runs, so it is reset here lest the last state's
  // colour linger.
  if (Graphic* g = targetGraphic.Get()) g->tint = {};
}

void Selectable::LateUpdate() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  // Disabled wins over pressed, so a control switched off in mid-press looks disabled at once.
  if (transition == Transition::None) g->tint = {};
  else g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::Reflect(ClassBuilder<Selectable>& c) {
  c.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("transition", &Selectable::transition)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor);
}

}  // namespace platform
