#pragma once
// A button: a click while interactable calls its listeners and the scene's saved calls.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  unsigned handledEvents() const override { return kDown | kUp | kClick; }
  void OnPointerClick(const PointerEventData&) override;

  static void Reflect(ClassBuilder<Button>& c);
};

}  // namespace platform
