/*
 * Keeps a value within two limits and mirrors it in the anchors of a fill and a handle. A press or
 * drag becomes a 0..1 position along the track, then a value, and ends in Set, which changes made
 * from code go through as well. Set stores the value, moves the rects and only then notifies, so a
 * listener sees the slider already up to date.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

float Slider::normalizedValue() const {
  // Equal limits would divide by zero, so they give 0. Limits may run backwards: from 10 to 0, a
  // value of 4 gives (4 - 10) / (0 - 10) = 0.6.
  return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::normalizedValue(float n) { value(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  // std::clamp needs its bounds in order, so the limits are sorted first.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs for an unchanged value too, which is how OnEnable places the rects for a value read from
  // data.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) AnchorAlong(*fill, direction, 0, n);
  if (RectTransform* handle = handleRect.Get()) AnchorAlong(*handle, direction, n, n);
}

void Slider::FollowPointer(Vec2 screen) {
  if (!IsInteractable()) return;
  // The track is whatever holds the handle (or the fill); the slider itself otherwise.
  const RectTransform* track = GetComponent<RectTransform>();
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect}) {
    const Transform* parent = part->Get() ? part->Get()->transform()->parent() : nullptr;
    if (const RectTransform* holder = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr) {
      track = holder;
      break;
    }
  }
  if (track) normalizedValue(NormalizedAlong(*track, screen, direction));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { FollowPointer(e.position); }

void Slider::OnEnable() { SetValueWithoutNotify(value_); }

void Slider::Reflect(ClassBuilder<Slider>& c) {
  c.Base<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace platform
