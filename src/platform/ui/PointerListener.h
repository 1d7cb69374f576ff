#pragma once
// Pointer delegates on any UI object that catches the pointer: get-or-attach it, then
// assign the handlers; assigning one replaces the previous handler of that kind. Each
// handler receives the listener's object.
#include <functional>

#include "platform/ui/PointerHandler.h"

namespace platform {

class PointerListener : public PointerHandler {
 public:
  using Delegate = std::function<void(GameObject&)>;
  Delegate onClick, onDown, onUp;

  // The object's listener, attached on first use.
  static PointerListener& Get(GameObject& object);

  unsigned handledEvents() const override { return kDown | kUp | kClick; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace platform
