#pragma once
// Lays out every canvas and routes the pointer to the UI each frame, before Update; the UI
// is hit-tested only when the pointer moves, is pressed or released. A press goes to the topmost
// graphic under the pointer that catches it (a raycast target on an active path whose
// canvas groups block the pointer); handlers are looked up from that object upwards. A
// click is a press and a release over the same click handler; a drag that begins on
// another handler (a scroll view under a button) cancels the click. A handler that became
// active in the frame of a press gets nothing of it: the finger came down on the screen before.
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class EventSystem : public EngineSystem {
 public:
  // Joins the engine's loop until destroyed. Does not own the engine.
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The most recently made live event system, or nullptr.
  static EventSystem* current();

  void BeforeUpdate() override;

  // Whether the pointer is over a UI object that catches it, as of its last move, press or
  // release (an object switched off since then no longer counts).
  bool IsPointerOverGameObject() const { return over_.Get() != nullptr; }
  // The topmost object catching the pointer at a screen point (pixels, origin
  // bottom-left), after laying out every canvas; nullptr when none.
  static GameObject* Raycast(Vec2 screen);

  // Screen pixels the pointer must move before a drag begins.
  float dragThreshold = 10;

 private:
  void Press(const PointerEventData& e);
  void Move(const PointerEventData& e);
  void Release(const PointerEventData& e);

  Engine& engine_;
  EventSystem* previous_;
  Ref<GameObject> over_;
  Ref<PointerHandler> down_, up_, click_, drag_;
  bool dragging_ = false;
  bool clickEligible_ = false;
  Vec2 pressPosition_{}, lastPosition_{};
};

// The nearest enabled handler of `event` on `object` or above it, up to its root canvas.
PointerHandler* FindHandler(GameObject* object, PointerHandler::Events event);

}  // namespace platform
