#pragma once
// A slider: a value between minValue and maxValue, shown by a fill rect growing from the
// start and a handle at the value, and set by pressing or dragging along it.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Slider : public Selectable {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void normalizedValue(float n);

  unsigned handledEvents() const override { return kDown | kUp | kDrag; }
  bool dragsAtOnce() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  void OnEnable() override;
  static void Reflect(ClassBuilder<Slider>& c);

 private:
  void Set(float v, bool notify);
  void FollowPointer(Vec2 screen);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace platform
