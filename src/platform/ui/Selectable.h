#pragma once
// The base of controls (buttons, sliders, scrollbars): whether it takes input, and a
// colour tint on its target graphic for the normal, pressed and disabled states.
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class Selectable : public PointerHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };

  bool interactable = true;
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object
  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Its own switch and every canvas group above it allow input.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  unsigned handledEvents() const override { return kDown | kUp; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  static void Reflect(ClassBuilder<Selectable>& c);

 private:
  bool pressed_ = false;
};

}  // namespace platform
