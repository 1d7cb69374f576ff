#pragma once
// Where a UI object sits inside its parent's rectangle: anchors (a point when anchorMin ==
// anchorMax, a stretch otherwise), the offset of its pivot from the anchors, and its size
// beyond the anchors. Objects under a Canvas are placed by these values; the canvas's
// layout pass writes the result into the object's Transform, so world positions of UI
// objects are screen pixels (origin bottom-left), as with an overlay canvas elsewhere.
//
// Code that moves the Transform directly (tweens) is honoured: the next layout reads the
// move back into anchoredPosition instead of undoing it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"  // Rect

namespace platform {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left

  // The rectangle in the object's own units (canvas units at scale 1), relative to its
  // pivot; as of the last layout.
  Rect rect() const { return rect_; }
  // Corners on screen in pixels, origin bottom-left: bottom-left, top-left, top-right,
  // bottom-right.
  void GetWorldCorners(Vec3 (&corners)[4]) const;
  // The axis-aligned screen bounds of the corners.
  Rect ScreenRect() const;
  Vec2 ScreenCentre() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in this object's local units (relative to the pivot).
  Vec2 ScreenToLocal(Vec2 screen) const;

  // Sets the size for both anchor modes by changing sizeDelta.
  void SetSizeWithCurrentAnchors(Vec2 size, Vec2 parentSize);

  // Lays this object out in its parent's rectangle (in the parent's local units); called
  // by the canvas's layout pass, top-down. Does nothing when neither the rectangle, the
  // values above nor the transform's position changed since the last call.
  void Place(Rect parentRect);

  static void Reflect(ClassBuilder<RectTransform>& c);

 private:
  friend class Canvas;  // a root canvas is sized by the screen, not by a parent
  Rect rect_{-50, -50, 100, 100};
  Vec2 written_{};  // the local position the last layout wrote
  bool placed_ = false;
  // What the last layout was computed from.
  struct Inputs {
    Rect parent;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    bool operator==(const Inputs&) const = default;
  } placedFrom_{};
};

}  // namespace platform
