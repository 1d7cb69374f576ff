#pragma once
// A scroll view: a content rect moved inside a viewport by dragging, kept covering the
// viewport (Clamped), gliding on after release (inertia), with optional scrollbars that
// follow it and move it. Normalized positions run 0..1: horizontally 0 shows the content's
// left edge, vertically 0 shows its bottom edge. Content smaller than the viewport stays
// put on that axis, placed by its pivot.
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ScrollRect : public PointerHandler {
 public:
  enum class MovementType { Unrestricted = 0, Clamped = 1 };

  Ref<RectTransform> content;   // a child of the viewport
  Ref<RectTransform> viewport;  // empty: this object's rect
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
  UiEvent<Vec2> onValueChanged;
  Vec2 velocity{};  // viewport units per second

  float horizontalNormalizedPosition() const { return Normalized(0); }
  void horizontalNormalizedPosition(float n) { SetNormalized(0, n); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void verticalNormalizedPosition(float n) { SetNormalized(1, n); }
  Vec2 normalizedPosition() const { return {Normalized(0), Normalized(1)}; }
  void normalizedPosition(Vec2 n);

  unsigned handledEvents() const override { return kDown | kDrag; }
  void OnPointerDown(const PointerEventData&) override { velocity = {}; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData&) override { dragging_ = false; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  static void Reflect(ClassBuilder<ScrollRect>& c);

 private:
  struct Bounds {
    Vec2 min, max;
  };
  const RectTransform* View() const;
  // The viewport's rect and the content's bounds in the viewport's units, as of the last
  // layout; the content grown to the viewport's size around its pivot when smaller.
  bool Measure(Bounds& view, Bounds& contentBounds) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float n);
  // Moves the content by `delta` viewport units and lays the canvas out again.
  void MoveContent(Vec2 delta);
  // How far the content must move to cover the viewport again.
  Vec2 ClampOffset() const;
  void SyncScrollbars();
  Vec2 PointerInView(Vec2 screen) const;

  bool dragging_ = false;
  Vec2 pointerStart_{}, contentStart_{}, lastContent_{};
  Vec2 lastNormalized_{-1, -1};
  int horizontalListener_ = 0, verticalListener_ = 0;
};

}  // namespace platform
