/*
 * Draws the given cameras one after another onto a single cleared target and reads the result back
 * as a texture. The enabled drawables are gathered once, then each camera filters them by layer,
 * fills the shared list, sorts it and draws it inside its own area.
 */
#include "platform/render/CameraCapture.h"

#include <cmath>
#include <optional>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderTarget.h"

namespace platform {

std::shared_ptr<Texture> CaptureCameras(World& world, const std::vector<const Camera*>& cameras, int width,
                                        int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return nullptr;
  }
  auto target = RenderTarget::Create(width, height, error);
  if (!target) return nullptr;

  std::vector<Drawable*> drawables;
  for (const auto& root : world.Roots())
    for (Drawable* d : root->GetComponentsInChildren<Drawable>())
      if (d->isActiveAndEnabled() && !d->overlay()) drawables.push_back(d);

  RenderDevice& device = target->device();
  device.Clear({0, 0, 0, 1});
  const Vec2 size{float(width), float(height)};
  DrawList list;
  for (const Camera* camera : cameras) {
    if (!camera) continue;
    const Rect px = camera->PixelRect(size);
    // Pixel rects count from the bottom; the target from the top.
    const ClipRect area{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(size.y - px.y - px.height)),
                        static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
    // A camera that fills the whole target draws without a clip.
    const auto clip = area == ClipRect{0, 0, width, height} ? std::nullopt : std::optional<ClipRect>(area);
    // Other clear flags leave what earlier cameras drew, so the order of the cameras shows in the
    // picture.
    if (camera->clearFlags == CameraClearFlags::SolidColor) device.Clear(camera->backgroundColor, clip);
    list.Clear();
    const RenderView view{camera, width, height};
    for (Drawable* d : drawables) {
      if (!camera->Sees(d->gameObject()->layer)) continue;
      // A drawable that throws is reported and passed over, so the rest of the picture is still
      // drawn.
      try {
        d->Draw(view, list);
      } catch (const std::exception& e) {
        World::ReportError(d, "Draw", e.what());
      }
    }
    list.Sort();
    device.Draw(list, clip);
  }
  return target->ReadPixels();
}

}  // namespace platform
