/*
 * Scrolls content by changing its anchoredPosition, whether the move comes from a drag, the glide
 * after it, a scrollbar or a caller. Measure expresses view and content in the viewport's units,
 * and the clamping, normalized positions and scrollbar sizes are all derived from it. MoveContent
 * lays the canvas out at once, so a following Measure sees the move. LateUpdate then tracks or
 * applies velocity, updates the bars and reports a changed position.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
Vec2 Axes(Vec2 v, bool x, bool y) { return {x ? v.x : 0, y ? v.y : 0}; }
}  // namespace

const RectTransform* ScrollRect::View() const {
  if (const RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

Vec2 ScrollRect::PointerInView(Vec2 screen) const {
  const RectTransform* view = View();
  return view ? view->ScreenToLocal(screen) : screen;
}

bool ScrollRect::Measure(Bounds& view, Bounds& inner) const {
  const RectTransform* v = View();
  const RectTransform* c = content.Get();
  if (!v || !c) return false;
  const Rect r = v->rect();
  view = {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  // Both ends start from a real corner; starting from zero would stretch the bounds to the origin.
  inner = {v->ScreenToLocal({corners[0].x, corners[0].y}), v->ScreenToLocal({corners[0].x, corners[0].y})};
  for (const Vec3& p : corners) {
    const Vec2 l = v->ScreenToLocal({p.x, p.y});
    inner.min = {std::min(inner.min.x, l.x), std::min(inner.min.y, l.y)};
    inner.max = {std::max(inner.max.x, l.x), std::max(inner.max.y, l.y)};
  }
  // Content smaller than the view is grown to fill it, so it has no room to scroll. With a view
  // 100 tall, content 60 tall and pivot y 1, the excess of 40 all goes below and the content stays
  // at the top.
  for (int axis : {0, 1}) {
    Vec2 viewSize = view.max - view.min, size = inner.max - inner.min, pivot = c->pivot;
    const float excess = Along(viewSize, axis) - Along(size, axis);
    if (excess > 0) {
      Along(inner.min, axis) -= excess * Along(pivot, axis);
      Along(inner.max, axis) += excess * (1 - Along(pivot, axis));
    }
  }
  return true;
}

float ScrollRect::Normalized(int axis) const {
  Bounds view, inner;
  if (!Measure(view, inner)) return 0;
  Vec2 viewSize = view.max - view.min, size = inner.max - inner.min;
  const float room = Along(size, axis) - Along(viewSize, axis);
  // Without room to scroll the division below would blow up, so the answer is just one end or the
  // other.
  if (room <= 0.001f) return Along(view.min, axis) > Along(inner.min, axis) ? 1 : 0;
  // For a view from 0 to 100 and content from -50 to 250, room is 200 and the result is 50 / 200 =
  // 0.25.
  return (Along(view.min, axis) - Along(inner.min, axis)) / room;
}

void ScrollRect::SetNormalized(int axis, float n) {
  Bounds view, inner;
  if (!Measure(view, inner)) return;
  Vec2 viewSize = view.max - view.min, size = inner.max - inner.min;
  const float room = Along(size, axis) - Along(viewSize, axis);
  if (room <= 0) return;
  Vec2 delta{};
  // The inverse of Normalized: in that same layout, n = 0.5 wants the content's low edge at -100,
  // so delta is -50.
  Along(delta, axis) = Along(view.min, axis) - n * room - Along(inner.min, axis);
  MoveContent(delta);
  SyncScrollbars();
}

void ScrollRect::normalizedPosition(Vec2 n) {
  SetNormalized(0, n.x);
  // Measures afresh, after the first axis has already moved the content.
  SetNormalized(1, n.y);
}

void ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* c = content.Get();
  if (!c || delta == Vec2{}) return;
  c->anchoredPosition = c->anchoredPosition + delta;
  // Measure reads rects and corners that only change with layout, and callers such as OnDrag clamp
  // straight after moving.
  if (Canvas* canvas = RootCanvasOf(*gameObject())) canvas->Layout();
}

Vec2 ScrollRect::ClampOffset() const {
  Bounds view, inner;
  if (movementType == MovementType::Unrestricted || !Measure(view, inner)) return {};
  Vec2 offset{};
  for (int axis : {0, 1}) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    // A negative fromMin is a gap at the low edge, a positive fromMax one at the high edge. If the
    // view starts at 0 and the content at 30, the offset is -30. The small tolerance ignores
    // rounding noise.
    const float fromMin = Along(view.min, axis) - Along(inner.min, axis);
    const float fromMax = Along(view.max, axis) - Along(inner.max, axis);
    if (fromMin < -0.001f) Along(offset, axis) = fromMin;
    else if (fromMax > 0.001f) Along(offset, axis) = fromMax;
  }
  return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  velocity = {};
  // From where the finger went down, so the content stays under it from the first frame.
  pointerStart_ = PointerInView(e.pressPosition);
  contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from the start of the press, not added up frame by frame, so movement lost to
  // clamping doesn't shift the content away from the pointer.
  const Vec2 wanted = contentStart_ + Axes(PointerInView(e.position) - pointerStart_, horizontal, vertical);
  MoveContent(wanted - content->anchoredPosition);
  MoveContent(ClampOffset());
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = float(Time::unscaledDeltaTime());
  if (dragging_ && dt > 0) {
    // Smoothed, so the glide after release follows the last few frames, not the last one.
    const Vec2 now = (c->anchoredPosition - lastContent_) * (1 / dt);
    // A frame of 0.02 s moves velocity a fifth of the way to the latest speed; the cap stops
    // overshoot on frames longer than 0.1 s.
    velocity = velocity + (now - velocity) * std::min(1.0f, dt * 10);
  } else if (inertia && !(velocity == Vec2{}) && dt > 0) {
    MoveContent(Axes(velocity * dt, horizontal, vertical));
    const Vec2 offset = ClampOffset();
    // A nonzero offset means the glide ran past an edge, so that axis stops while the other may go
    // on.
    if (offset.x != 0) velocity.x = 0;
    if (offset.y != 0) velocity.y = 0;
    MoveContent(offset);
    // Raising to dt makes the decay independent of frame rate: at 0.135, half a second leaves
    // about 0.37 of the speed.
    velocity = velocity * std::pow(decelerationRate, dt);
    // Decay alone would only approach zero, so a crawl below one unit per second is ended here.
    if (velocity.Length() < 1) velocity = {};
  } else if (!dragging_) {
    velocity = {};
  }
  // Recorded after the glide's moves, as the baseline for the next frame's drag speed.
  lastContent_ = c->anchoredPosition;
  SyncScrollbars();
  const Vec2 n = normalizedPosition();
  // lastNormalized_ starts at -1, so the first pass records the position without raising the
  // event.
  if (!(n == lastNormalized_) && lastNormalized_.x >= 0) onValueChanged.Invoke(n);
  lastNormalized_ = n;
}

void ScrollRect::SyncScrollbars() {
  Bounds view, inner;
  if (!Measure(view, inner)) return;
  const Vec2 viewSize = view.max - view.min, size = inner.max - inner.min;
  if (Scrollbar* bar = horizontalScrollbar.Get()) {
    // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
    bar->size(size.x > 0 ? viewSize.x / size.x : 1);
    // Set without notifying, or the bar's listener would call SetNormalized again.
    bar->SetValueWithoutNotify(Normalized(0));
  }
  if (Scrollbar* bar = verticalScrollbar.Get()) {
    bar->size(size.y > 0 ? viewSize.y / size.y : 1);
    bar->SetValueWithoutNotify(Normalized(1));
  }
}

void ScrollRect::OnEnable() {
  if (Scrollbar* bar = horizontalScrollbar.Get())
    horizontalListener_ = bar->onValueChanged.AddListener([this](float v) { SetNormalized(0, v); });
  if (Scrollbar* bar = verticalScrollbar.Get())
    verticalListener_ = bar->onValueChanged.AddListener([this](float v) { SetNormalized(1, v); });
  // Without this baseline, a first drag would read the content's whole position as one frame's
  // movement.
  lastContent_ = content ? content->anchoredPosition : Vec2{};
}

void ScrollRect::OnDisable() {
  if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.RemoveListener(horizontalListener_);
  if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.RemoveListener(verticalListener_);
  // OnDrag does nothing after this until a new OnBeginDrag.
  dragging_ = false;
  velocity = {};
}

void ScrollRect::Reflect(ClassBuilder<ScrollRect>& c) {
  c.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace platform
