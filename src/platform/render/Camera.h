#pragma once
// A camera: what part of the world shows where on the screen.
//
// The camera looks along its transform's +z with +y up. Orthographic cameras show
// `orthographicSize` world units above and below the centre; perspective ones a vertical
// `fieldOfView` in degrees. Several cameras draw in order of `depth` (lowest first), each
// into its `rect` of the screen (normalized, origin bottom-left), drawing the objects whose
// layer bit is set in `cullingMask`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.05f, 0.07f, 0.16f, 1};
  Rect rect{0, 0, 1, 1};

  // The enabled camera tagged "MainCamera", else the first enabled one; nullptr if none.
  static Camera* main();
  // Enabled cameras on active objects, lowest depth first (ties in hierarchy order).
  static std::vector<Camera*> allCameras();

  bool Sees(int objectLayer) const { return (cullingMask >> objectLayer) & 1; }

  // Screen pixels (origin bottom-left, z = distance in front of the camera) on the
  // current Screen, and back: `screen.z` is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, Screen()); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ScreenToWorldPoint(screen, Screen()); }
  // The same for a screen of a given size.
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
  // The camera's part of a screen of that size, in pixels from the bottom-left.
  Rect PixelRect(Vec2 screenSize) const;
  // Screen pixels per world unit at a distance in front of the camera.
  float PixelsPerUnit(float distance, Vec2 screenSize) const;
  Vec3 WorldToViewSpace(Vec3 world) const;

  static void Reflect(ClassBuilder<Camera>& c);

 private:
  static Vec2 Screen();
};

template <>
struct Codec<CameraClearFlags> {
  static Json Write(const CameraClearFlags& v, RefWriter&);
  static void Read(CameraClearFlags& v, const Json& j, RefReader&);  // "SolidColor", "Depth", "Nothing"
};

}  // namespace platform
