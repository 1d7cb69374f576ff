#include "platform/render/SpriteRenderer.h"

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

void SpriteRenderer::Draw(const RenderView& view, DrawList& out) {
  const Sprite* s = sprite.Get();
  if (!s) return;
  const Vec2 size = s->size();
  const Vec2 min{-s->pivot.x * size.x, -s->pivot.y * size.y};
  ProjectedQuad quad;
  if (!ProjectQuad(view, transform()->localToWorldMatrix(), min, min + size, quad)) return;

  SpriteImage image = s->ImageFor(quad.pixelWidth, quad.pixelHeight);
  if (!image.texture) return;
  Color tint = color;
  if (const auto& m = sharedMaterial()) {
    image = m->Masked(image);
    tint.a *= m->alpha();
  }
  // Mirroring swaps the picture inside the quad, so the pivot stays put.
  if (flipX) {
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
