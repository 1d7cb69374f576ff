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

bool Catches(const GameObject& object, const UiWalkState& state, Vec2 screen) {
  if (!state.blocksRaycasts || (state.clip && !Contains(*state.clip, screen))) return false;
  for (const auto& c : object.Components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (const RectTransform* rt = g->rectTransform(); rt && rt->ContainsScreenPoint(screen)) return true;
  }
  return false;
}

// The drawing order walked backwards (last child first, an object after its children), so
// the first object that catches the pointer is the topmost one and the walk ends there.
GameObject* TopmostAt(GameObject& object, const UiWalkState& outer, Vec2 screen) {
  if (!object.activeInHierarchy()) return nullptr;
  const UiWalkState state = EnterObject(object, outer);
  Transform& t = object.transform();
  if (t.childCount() > 0) {
    const UiWalkState below = ClipBelow(object, state);
    for (int i = t.childCount() - 1; i >= 0; --i)
      if (GameObject* hit = TopmostAt(*t.GetChild(i)->gameObject(), below, screen)) return hit;
  }
  return Catches(object, state, screen) ? &object : nullptr;
}

GameObject* RaycastCanvas(Canvas& canvas, Vec2 screen) { return TopmostAt(*canvas.gameObject(), {}, screen); }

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
  // see this frame's places even when nothing is drawn; a canvas where nothing changed
  // costs a pass over its remembered rects.
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  for (Canvas* c : canvases) c->Layout();
  const InputState& input = engine_.input();
  const Vec2 at = input.pointerScreen;
  // A resting pointer keeps what it was over: handlers only read the hit of a press or a
  // release, and those always look afresh, so a button that moved or appeared under a still
  // finger is still the one pressed.
  if (input.pointerDown || input.pointerUp || !(at == lastPosition_)) over_ = Ref<GameObject>(Hit(canvases, at));
  else if (GameObject* was = over_.Get(); was && !was->activeInHierarchy()) over_ = nullptr;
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
