/*
 * Keeps a value and a handle size, both clamped to 0..1, and places the handle from them through
 * its anchors. Pointer input goes through the notifying setter, so listeners hear of it, while a
 * scroll view uses the silent one to avoid a loop.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

void Scrollbar::size(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::UpdateVisuals() {
  if (RectTransform* handle = handleRect.Get()) {
    // The handle travels only the free part of the track: at size 0.2, value 1 spans 0.8 to 1.
    const float from = value_ * (1 - size_);
    AnchorAlong(*handle, direction, from, from + size_);
  }
}

void Scrollbar::FollowPointer(Vec2 screen) {
  if (!IsInteractable()) return;
  // The track is the handle's parent, or this object's own rect without one.
  const Transform* parent = handleRect.Get() ? handleRect->transform()->parent() : nullptr;
  const RectTransform* track = parent ? parent->gameObject()->GetComponent<RectTransform>() : GetComponent<RectTransform>();
  if (track) value(NormalizedAlong(*track, screen, direction, size_));
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  FollowPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) { FollowPointer(e.position); }

void Scrollbar::OnEnable() {
  // Passes the stored values back through the clamps and places the handle, without raising the
  // event.
  size(size_);
  SetValueWithoutNotify(value_);
}

void Scrollbar::Reflect(ClassBuilder<Scrollbar>& c) {
  c.Base<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace platform
