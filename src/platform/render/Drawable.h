#pragma once
// The base of every component that draws (sprites, 3D text, particles, UI canvases).
// The scene renderer walks the active objects each drawn frame and asks each enabled
// Drawable to add its items to the frame's DrawList for the view being drawn.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

namespace platform {

class Camera;

// The pass being drawn: one camera, or the screen-space overlay (camera == nullptr) drawn
// after every camera, in target pixels.
struct RenderView {
  const Camera* camera = nullptr;
  int targetWidth = 0, targetHeight = 0;

  // A world point in target pixels (origin top-left) and its distance in front of the
  // camera (negative: behind it). For the overlay, x and y pass through.
  Vec3 WorldToTarget(Vec3 world) const;
  // Screen pixels covered by one world unit at `world` (for rasterising at the drawn size).
  float PixelsPerUnitAt(Vec3 world) const;
};

// A rectangle in an object's local space (units, y up) as the view sees it: four target
// corners (top-left, top-right, bottom-right, bottom-left of the rectangle), the drawn size
// in pixels and the depth of its centre. False when any corner is behind a perspective
// camera's near plane or beyond its far plane.
struct ProjectedQuad {
  Vec2 corners[4];
  float pixelWidth = 0, pixelHeight = 0;
  float depth = 0;
};
bool ProjectQuad(const RenderView& view, const Mat4& localToWorld, Vec2 min, Vec2 max, ProjectedQuad& out);

class Drawable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayerID() const;

  // The material this renderer shares with others (may be nullptr: draw plainly).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void sharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    instanced_ = false;
  }
  // This renderer's own copy of its material, made on first call, so changing it leaves
  // other renderers alone.
  Material& material();

  // Overlay drawables (screen-space UI) draw in the overlay pass, not in camera passes.
  virtual bool overlay() const { return false; }
  virtual void Draw(const RenderView& view, DrawList& out) = 0;

  static void Reflect(ClassBuilder<Drawable>& c);

 protected:
  SortKey KeyAt(float depth) const { return {sortingLayerID(), sortingOrder, depth}; }

 private:
  std::shared_ptr<Material> material_;
  bool instanced_ = false;
};

}  // namespace platform
