/*
 * Places a sprite around its pivot as a flat rectangle and hands it to the draw list as one quad.
 * Drawing and measuring both build that rectangle in local units and send it through the object's
 * local-to-world matrix. Without a sprite nothing is drawn and the box shrinks to a point.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

void SpriteRenderer::Reflect(ClassBuilder<SpriteRenderer>& c) {
  c.Base<Drawable>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

Vec2 SpriteRenderer::size() const {
  const Sprite* s = sprite.Get();
  return s ? s->size() : Vec2{};
}

Bounds SpriteRenderer::bounds() const {
  const Sprite* s = sprite.Get();
  const Transform& t = *transform();
  if (!s) return {t.position(), t.position()};
  const Vec2 size = s->size();
  // With size 2 by 1 and pivot (0.5, 0.5), min is (-1, -0.5), which puts the pivot on the local
  // origin.
  const Vec2 min{-s->pivot.x * size.x, -s->pivot.y * size.y};
  const Mat4 toWorld = t.localToWorldMatrix();
  Bounds b{toWorld.MultiplyPoint({min.x, min.y, 0}), {}};
  b.max = b.min;
  // Rotation can make any corner the outermost one, so all four are compared.
  for (Vec2 corner : {Vec2{min.x + size.x, min.y}, Vec2{min.x, min.y + size.y}, min + size}) {
    const Vec3 p = toWorld.MultiplyPoint({corner.x, corner.y, 0});
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

void SpriteRenderer::Draw(const RenderView& view, DrawList& out) {
  const Sprite* s = sprite.Get();
  if (!s) return;
  const Vec2 size = s->size();
  const Vec2 min{-s->pivot.x * size.x, -s->pivot.y * size.y};
  ProjectedQuad quad;
  if (!ProjectQuad(view, transform()->localToWorldMatrix(), min, min + size, quad)) return;

  // Projection comes first because the image is picked by its size in pixels.
  SpriteImage image = s->ImageFor(quad.pixelWidth, quad.pixelHeight);
  if (!image.texture) return;
  Color tint = color;
  if (const auto& m = sharedMaterial()) {
    image = m->Masked(image);
    tint.a *= m->alpha();
  }
  // Mirroring swaps the picture inside the quad, so the pivot stays put.
  if (flipX) {
    // A uv x of 0.25 with width 0.5 becomes 0.75 with width -0.5: the same span, read backwards.
    image.uv.x += image.uv.width;
    image.uv.width = -image.uv.width;
  }
  if (flipY) {
    image.uv.y += image.uv.height;
    image.uv.height = -image.uv.height;
  }
  out.AddQuad(image, quad.corners, tint, KeyAt(quad.depth));
}

}  // namespace platform
