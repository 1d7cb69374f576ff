/*
 * Draws a sprite, or a plain rectangle without one, into the object's rect. Emit takes the
 * picture's rect, asks FillGeometry for points in 0..1 across it, and maps each point to a screen
 * position and a texture coordinate for the painter. PictureRect is shared by drawing and
 * DrawnSize, so both agree on the fitted size.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// Scales by the tighter axis and centres the rest: a 50x50 picture in a 200x100 rect gets scale 2,
// size 100x100, and moves right by 50. Empty sizes return the rect as it is, which avoids dividing
// by zero.
Rect FitAspect(Rect r, Vec2 picture) {
  if (picture.x <= 0 || picture.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float scale = std::min(r.width / picture.x, r.height / picture.y);
  const Vec2 size{picture.x * scale, picture.y * scale};
  return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

}  // namespace

void Image::SetNativeSize() {
  const Sprite* s = sprite.Get();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  // A sprite 64 pixels wide at 50 pixels per unit becomes 128 units wide.
  const float unitsPerPixel = 100 / s->pixelsPerUnit;
  rt->sizeDelta = {s->rect().width * unitsPerPixel, s->rect().height * unitsPerPixel};
}

Rect Image::PictureRect(const Sprite* s) const {
  Rect r = rectTransform()->rect();
  if (preserveAspect && s) r = FitAspect(r, {s->rect().width, s->rect().height});
  return r;
}

Vec2 Image::DrawnSize(const Sprite* showing) const {
  if (!rectTransform()) return {};
  const Rect r = PictureRect(showing ? showing : sprite.Get());
  const Mat4 m = transform()->localToWorldMatrix();
  // Transforming the edges as vectors leaves out position, and their lengths hold under rotation.
  return {m.MultiplyVector({r.width, 0, 0}).Length(), m.MultiplyVector({0, r.height, 0}).Length()};
}

void Image::Emit(const UiPainter& painter, Vec2 offset, Color c) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Sprite* s = sprite.Get();
  const Rect r = PictureRect(s);

  // A simple image goes through the same path as a full horizontal fill.
  const FillShape shape = type == Type::Filled
                              ? FillGeometry({fillMethod, fillOrigin, fillClockwise, fillAmount})
                              : FillGeometry({FillMethod::Horizontal, 0, true, 1});
  if (shape.indices.empty()) return;

  const Mat4 m = transform()->localToWorldMatrix();
  const Vec2 drawn = DrawnSize(s);
  SpriteImage picture;
  if (s) picture = s->ImageFor(drawn.x * painter.scaleX, drawn.y * painter.scaleY);

  std::vector<Vec3> screen;
  std::vector<Vec2> uv;
  for (const Vec2& p : shape.points) {
    // The offset is added before the matrix, so outline copies turn and scale with the object.
    screen.push_back(m.MultiplyPoint({r.x + p.x * r.width + offset.x, r.y + p.y * r.height + offset.y, 0}));
    // Texture v runs down, rect v runs up.
    uv.push_back({picture.uv.x + p.x * picture.uv.width, picture.uv.y + (1 - p.y) * picture.uv.height});
  }
  painter.Triangles(picture.texture, screen, uv, c, shape.indices);
}

void Image::Reflect(ClassBuilder<Image>& c) {
  c.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount);
}

}  // namespace platform
