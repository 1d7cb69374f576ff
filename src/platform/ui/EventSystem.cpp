#include "platform/ui/EventSystem.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

EventSystem* gCurrent = nullptr;

// A failing handler is logged like any other component callback; the frame goes on.
template <class Call>
void Deliver(PointerHandler* handler, const char* where, Call&& call) {
  if (!handler) return;
  try {
    call(*handler);
  } catch (const std::exception& e) {
    World::ReportError(handler, where, e.what());
  }
}

GameObject* RaycastCanvas(Canvas& canvas, Vec2 screen) {
  GameObject* top = nullptr;  // the last hit in drawing order is drawn on top
  WalkUi(*canvas.gameObject(), UiWalkState{}, [&](GameObject& object, const UiWalkState& state) {
    if (!state.blocksRaycasts || (state.clip && !Contains(*state.clip, screen))) return;
    for (const Graphic* g : object.GetComponents<Graphic>()) {
      const RectTransform* rt = g->rectTransform();
      if (g->raycastTarget && g->isActiveAndEnabled() && rt && rt->ContainsScreenPoint(screen)) {
        top = &object;
        return;
      }
    }
  });
  return top;
}

}  // namespace

PointerHandler* FindHandler(GameObject* object, PointerHandler::Events event) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    GameObject& at = *t->gameObject();
    for (PointerHandler* h : at.GetComponents<PointerHandler>())
      if (h->isActiveAndEnabled() && (h->handledEvents() & event)) return h;
    if (const Canvas* c = at.GetComponent<Canvas>(); c && c->isRootCanvas()) break;
  }
  return nullptr;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine), previous_(gCurrent) {
  engine_.AddSystem(this);
  gCurrent = this;
}

EventSystem::~EventSystem() {
  engine_.RemoveSystem(this);
  if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::current() { return gCurrent; }

namespace {
GameObject* Hit(const std::vector<Canvas*>& bottomToTop, Vec2 screen) {
  for (auto it = bottomToTop.rbegin(); it != bottomToTop.rend(); ++it)
    if (GameObject* hit = RaycastCanvas(**it, screen)) return hit;
  return nullptr;
}
}  // namespace

GameObject* EventSystem::Raycast(Vec2 screen) {
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  for (Canvas* c : canvases) c->Layout();
  return Hit(canvases, screen);
}

void EventSystem::BeforeUpdate() {
  // Laid out every frame, so Update and LateUpdate (scroll views measuring their content)
  // see this frame's places even when nothing is drawn.
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  for (Canvas* c : canvases) c->Layout();
  const InputState& input = engine_.input();
  const Vec2 at = input.pointerScreen;
  const bool active = input.pointerDown || input.pointerHeld || input.pointerUp;
  over_ = Ref<GameObject>(active || !(at == lastPosition_) || over_ ? Hit(canvases, at) : nullptr);
  PointerEventData e{at, pressPosition_, at - lastPosition_, over_.Get()};
  if (input.pointerDown) Press(e);
  if (input.pointerHeld && !input.pointerDown) Move(e);
  if (input.pointerUp) Release(e);
  lastPosition_ = at;
}

void EventSystem::Press(const PointerEventData& event) {
  PointerEventData e = event;
  e.pressPosition = pressPosition_ = e.position;
  e.delta = {};
  GameObject* hit = e.pointerEnter;
  // The press was read at the start of this frame, on the screen the player last saw: a
  // handler that came to life since then (a panel opening under the finger as a count-down
  // runs out) was not what the finger went for, and hears nothing of this press.
  const int64_t frame = engine_.clock().frameCount();
  const auto seen = [&](PointerHandler::Events event) {
    PointerHandler* h = FindHandler(hit, event);
    return Ref<PointerHandler>(h && h->liveSinceFrame() < frame ? h : nullptr);
  };
  down_ = seen(PointerHandler::kDown);
  up_ = seen(PointerHandler::kUp);
  click_ = seen(PointerHandler::kClick);
  drag_ = seen(PointerHandler::kDrag);
  clickEligible_ = click_.Get() != nullptr;
  dragging_ = false;
  Deliver(down_.Get(), "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(e); });
  if (PointerHandler* d = drag_.Get(); d && d->dragsAtOnce()) {
    dragging_ = true;
    Deliver(d, "OnBeginDrag", [&](PointerHandler& h) { h.OnBeginDrag(e); });
  }
}

void EventSystem::Move(const PointerEventData& e) {
  PointerHandler* d = drag_.Get();
  if (!d) return;
  if (!dragging_) {
    if ((e.position - pressPosition_).Length() < dragThreshold) return;
    dragging_ = true;
    // A drag taken by somebody else (the scroll view under a button) is not a click.
    if (click_.Get() != d) {
      Deliver(up_.Get(), "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(e); });
      up_ = nullptr;
      clickEligible_ = false;
    }
    Deliver(d, "OnBeginDrag", [&](PointerHandler& h) { h.OnBeginDrag(e); });
  }
  if (!(e.delta == Vec2{})) Deliver(d, "OnDrag", [&](PointerHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(const PointerEventData& e) {
  Deliver(up_.Get(), "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(e); });
  PointerHandler* overClick = FindHandler(e.pointerEnter, PointerHandler::kClick);
  if (clickEligible_ && overClick && overClick == click_.Get())
    Deliver(overClick, "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(e); });
  if (dragging_) {
    if (!(e.delta == Vec2{})) Deliver(drag_.Get(), "OnDrag", [&](PointerHandler& h) { h.OnDrag(e); });
    Deliver(drag_.Get(), "OnEndDrag", [&](PointerHandler& h) { h.OnEndDrag(e); });
  }
  down_ = up_ = click_ = drag_ = nullptr;
  dragging_ = clickEligible_ = false;
}

}  // namespace platform
