#pragma once
// A scrollbar: a handle taking `size` of its track, at `value` (0..1) along it; dragging
// or pressing the track moves it. Scroll views drive and follow it.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Scrollbar : public Selectable {
 public:
  Ref<RectTransform> handleRect;
  SlideDirection direction = SlideDirection::BottomToTop;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The handle's share of the track, 0..1.
  float size() const { return size_; }
  void size(float s);

  unsigned handledEvents() const override { return kDown | kUp | kDrag; }
  bool dragsAtOnce() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  void OnEnable() override;
  static void Reflect(ClassBuilder<Scrollbar>& c);

 private:
  void Set(float v, bool notify);
  void FollowPointer(Vec2 screen);
  void UpdateVisuals();
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace platform
