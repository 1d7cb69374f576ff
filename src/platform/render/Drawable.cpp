#include "platform/render/Drawable.h"

#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"

namespace platform {

Vec3 RenderView::WorldToTarget(Vec3 world) const {
  if (!camera) return world;
  const Vec3 s = camera->WorldToScreenPoint(world, {float(targetWidth), float(targetHeight)});
  return {s.x, float(targetHeight) - s.y, s.z};
}

float RenderView::PixelsPerUnitAt(Vec3 world) const {
  if (!camera) return 1;
  return camera->PixelsPerUnit(camera->WorldToViewSpace(world).z, {float(targetWidth), float(targetHeight)});
}

int Drawable::sortingLayerID() const { return SortingLayers::IndexOf(sortingLayerName); }

Material& Drawable::material() {
  if (!instanced_) {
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
