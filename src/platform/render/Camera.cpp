/*
 * Maps world points to screen pixels and back for a camera, and finds the enabled cameras of the
 * running engine. Both directions use the same two values, the rectangle from PixelRect and the
 * scale from PixelsPerUnit, so they undo each other only when given the same screen size. The
 * camera's frame is worked out from its transform on each call, so a moved camera needs no update.
 * The codec stores clear flags by name.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace platform {

namespace {
// The camera's frame without its scale: a scaled camera still sees the same world.
Mat4 CameraToWorld(const Transform& t) { return Mat4::TRS(t.position(), t.rotation(), Vec3::One()); }
}  // namespace

void Camera::Reflect(ClassBuilder<Camera>& c) {
  c.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  if (!Engine::HasCurrent()) return cameras;
  for (const auto& root : Engine::Current().world().Roots())
    for (Camera* c : root->GetComponentsInChildren<Camera>())
      if (c->isActiveAndEnabled()) cameras.push_back(c);
  // A stable sort keeps cameras of equal depth in the order of the walk. main() relies on this
  // order: with several tagged cameras, the one of lowest depth wins.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::main() {
  const auto cameras = allCameras();
  for (Camera* c : cameras)
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::Screen() { return {float(Screen::width()), float(Screen::height())}; }

Rect Camera::PixelRect(Vec2 s) const {
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  // The far edges are clamped, not the size: x 0.5 with width 0.75 ends at 1, which on 800 pixels
  // gives 400 pixels starting at 400.
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * s.x, y0 * s.y, (x1 - x0) * s.x, (y1 - y0) * s.y};
}

float Camera::PixelsPerUnit(float distance, Vec2 screenSize) const {
  const float height = PixelRect(screenSize).height;
  // With size 5 and 600 pixels this is 600 / 10 = 60 pixels per unit, at any distance.
  if (orthographic) return height / (2 * orthographicSize);
  // The floor on the distance keeps a point at or behind the camera from dividing by zero or
  // mirroring the picture.
  return height / (2 * std::max(distance, 1e-4f) * std::tan(fieldOfView * 0.5f * kDeg2Rad));
}

Vec3 Camera::WorldToViewSpace(Vec3 world) const {
  return CameraToWorld(*transform()).AffineInverse().MultiplyPoint(world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const Vec3 v = WorldToViewSpace(world);
  const Rect px = PixelRect(screenSize);
  const float ppu = PixelsPerUnit(v.z, screenSize);
  return {px.x + px.width * 0.5f + v.x * ppu, px.y + px.height * 0.5f + v.y * ppu, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
  const Rect px = PixelRect(screenSize);
  const float ppu = PixelsPerUnit(screen.z, screenSize);
  const Vec3 view{(screen.x - px.x - px.width * 0.5f) / ppu, (screen.y - px.y - px.height * 0.5f) / ppu, screen.z};
  return CameraToWorld(*transform()).MultiplyPoint(view);
}

Json Codec<CameraClearFlags>::Write(const CameraClearFlags& v, RefWriter&) {
  switch (v) {
    case CameraClearFlags::SolidColor: return "SolidColor";
    case CameraClearFlags::Depth: return "Depth";
    case CameraClearFlags::Nothing: return "Nothing";
  }
  // Reached for a value outside the three names, which Read lets in from a number.
  return "SolidColor";
}

void Codec<CameraClearFlags>::Read(CameraClearFlags& v, const Json& j, RefReader&) {
  if (j.is_number()) {
    v = static_cast<CameraClearFlags>(NumberAs<int>(j));
    return;
  }
  const std::string s = j.get<std::string>();
  // An unknown name falls back to SolidColor.
  v = s == "Depth" ? CameraClearFlags::Depth : s == "Nothing" ? CameraClearFlags::Nothing : CameraClearFlags::SolidColor;
}

}  // namespace platform
