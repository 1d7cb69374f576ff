#pragma once
// The base of components that take the pointer. The event system finds, for each kind of
// event, the nearest handler of that kind on the object under the pointer or above it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct PointerEventData {
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the last frame
  GameObject* pointerEnter = nullptr;  // what the pointer is over now
};

class PointerHandler : public Component {
 public:
  enum Events : unsigned { kDown = 1, kUp = 2, kClick = 4, kDrag = 8 /* begin, drag, end */ };
  virtual unsigned handledEvents() const = 0;
  // Sliders follow the pointer from the press on; scroll views wait for a real move.
  virtual bool dragsAtOnce() const { return false; }

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace platform
