#pragma once
// The root of a UI: a screen-space overlay drawn after every camera. Canvases draw in
// order of sortingOrder (higher on top); inside one canvas, later siblings draw on top of
// earlier ones. A canvas inside another canvas is part of its parent's drawing.
// A camera-mode canvas still covers the screen but draws in the pass of each camera that
// sees its object's layer, sorted among that camera's drawables by its sorting layer and
// order: a backdrop drawn behind the world.
//
// Each drawn frame (and before the pointer is routed) the canvas lays out its tree: its own
// rect is the screen divided by the scale factor of its CanvasScaler, and every active
// RectTransform below it is placed in its parent's rect. The tree's shape is remembered
// until an object joins, leaves, is switched on or off or changes its components; between
// such changes a layout only re-places the rects whose values, transform or parent moved.
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/ui/UiWalk.h"

namespace platform {

class RectTransform;

class Canvas : public Drawable {
 public:
  // The world mode draws as an overlay too.
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  bool isRootCanvas() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rect in canvas units.
  Vec2 size() const;

  // Places the canvas on the screen and lays out every active RectTransform below it.
  void Layout();
  // The active, enabled root canvases, bottom to top.
  static std::vector<Canvas*> RootCanvases();

  bool overlay() const override { return renderMode != RenderMode::ScreenSpaceCamera; }
  void Draw(const RenderView& view, DrawList& out) override;

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(ClassBuilder<Canvas>& c);

 private:
  // One active object below the canvas, in layout order (a parent before its children).
  struct Placed {
    Transform* transform;
    RectTransform* rect;  // nullptr: the object passes its parent's area on, shifted
    int parent;           // index of the parent's entry; -1 for the canvas
    Rect area;            // what its children are laid out in, as of the last layout
  };
  void Remember(GameObject& object, int parent, Rect area);

  std::vector<Placed> placed_;
  const Transform* placedRoot_ = nullptr;
  uint64_t placedStamp_ = 0;
};

// The canvas an object's UI belongs to (its nearest root canvas), or nullptr.
Canvas* RootCanvasOf(const GameObject& object);

}  // namespace platform
