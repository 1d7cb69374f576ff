/*
 * Turns local rectangles and world points into target pixels for the view being drawn, and gives a
 * drawable its own material on demand. With a camera, points go through its screen mapping and are
 * flipped to count from the top; without one they pass unchanged, at one pixel per unit.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"

namespace platform {

Vec3 RenderView::WorldToTarget(Vec3 world) const {
  if (!camera) return world;
  const Vec3 s = camera->WorldToScreenPoint(world, {float(targetWidth), float(targetHeight)});
  // On a target 600 pixels high, a point 150 above the bottom ends up at 450.
  return {s.x, float(targetHeight) - s.y, s.z};
}

float RenderView::PixelsPerUnitAt(Vec3 world) const {
  if (!camera) return 1;
  return camera->PixelsPerUnit(camera->WorldToViewSpace(world).z, {float(targetWidth), float(targetHeight)});
}

bool ProjectQuad(const RenderView& view, const Mat4& localToWorld, Vec2 min, Vec2 max, ProjectedQuad& out) {
  const Vec3 local[4] = {{min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}, {min.x, min.y, 0}};
  float near = 0, far = 0;
  if (view.camera) {
    near = view.camera->nearClipPlane;
    far = view.camera->farClipPlane;
  }
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = view.WorldToTarget(localToWorld.MultiplyPoint(local[i]));
    // One corner outside the planes drops the whole quad, for orthographic cameras too; out may
    // then be partly written.
    if (view.camera && (p.z < near || p.z > far)) return false;
    out.corners[i] = {p.x, p.y};
  }
  out.depth = view.camera ? view.WorldToTarget(localToWorld.MultiplyPoint({(min.x + max.x) / 2, (min.y + max.y) / 2, 0})).z : 0;
  out.pixelWidth = (out.corners[1] - out.corners[0]).Length();
  out.pixelHeight = (out.corners[3] - out.corners[0]).Length();
  return true;
}

int Drawable::sortingLayerID() const { return SortingLayers::IndexOf(sortingLayerName); }

Material& Drawable::material() {
  if (!instanced_) {
    // The shared material stays as it was; later calls return this copy until sharedMaterial sets
    // another.
    auto copy = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>("Default");
    copy->name += " (Instance)";
    material_ = std::move(copy);
    instanced_ = true;
  }
  return *material_;
}

void Drawable::Reflect(ClassBuilder<Drawable>& c) {
  c.Field("sortingLayerName", &Drawable::sortingLayerName)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Field("material", &Drawable::material_);
}

}  // namespace platform
