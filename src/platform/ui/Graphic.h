#pragma once
// The base of everything a canvas draws (images, texts). A graphic fills its object's
// RectTransform, tinted by its colour, the alpha of the canvas groups above it and the
// state of a control that drives it; with raycastTarget it also catches the pointer.
#include <memory>
#include <optional>
#include <span>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace platform {

class RectTransform;

// Turns one canvas's geometry into DrawList items: screen pixels (origin bottom-left) to
// target pixels (origin top-left), with the canvas's sort key and the current clip.
struct UiPainter {
  DrawList& out;
  SortKey key;
  std::optional<ClipRect> clip;
  float scaleX = 1, scaleY = 1;  // target pixels per screen pixel
  float screenHeight = 0;
  float canvasScale = 1;  // screen pixels per canvas unit

  Vec2 ToTarget(Vec3 screen) const { return {screen.x * scaleX, (screenHeight - screen.y) * scaleY}; }
  std::optional<ClipRect> TargetClip(const std::optional<Rect>& screenClip) const;
  // Triangles whose positions are in screen pixels; `uv` pairs with them one to one.
  void Triangles(const std::shared_ptr<Texture>& texture, std::span<const Vec3> screen, std::span<const Vec2> uv,
                 Color color, std::span<const int> indices) const;
};

Color operator*(Color a, Color b);

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  // Set by the Selectable that uses this graphic as its target; not saved.
  Color tint;

  RectTransform* rectTransform() const;
  // Draws the graphic (and its outlines first) at `alpha` from the groups above it.
  void Paint(const UiPainter& painter, float alpha);

  static void Reflect(ClassBuilder<Graphic>& c);

 protected:
  // Adds this graphic's triangles, moved by `offset` local units, in `color`.
  virtual void Emit(const UiPainter& painter, Vec2 offset, Color color) = 0;
};

}  // namespace platform
