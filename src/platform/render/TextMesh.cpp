#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

namespace {
// Below this the glyphs are mush; above it a label would be larger than the screen.
constexpr int kMinRasterSize = 4, kMaxRasterSize = 512;
}  // namespace

void TextMesh::Reflect(ClassBuilder<TextMesh>& c) {
  c.Base<Drawable>()
      .Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("fontStyle", &TextMesh::fontStyle)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("color", &TextMesh::color);
}

void TextMesh::Draw(const RenderView& view, DrawList& out) {
  if (text.empty() || fontSize <= 0 || characterSize <= 0) return;
  const Mat4 toWorld = transform()->localToWorldMatrix();
  const float em = static_cast<float>(fontSize) * characterSize / 10;
  // How many screen pixels the em covers, through the object's scale and the camera.
  const Vec3 origin = toWorld.MultiplyPoint({0, 0, 0});
  const float emPixels = (toWorld.MultiplyPoint({0, em, 0}) - origin).Length() * view.PixelsPerUnitAt(origin);
  TextSettings settings;
  settings.font = Font::Load(font);
  settings.pixelSize = std::clamp(static_cast<int>(std::lround(emPixels)), kMinRasterSize, kMaxRasterSize);
  settings.style = fontStyle;
  settings.align = alignment;
  settings.lineSpacing = lineSpacing;
  auto texture = TextRasterizer::Instance().Rasterize(text, settings);
  if (!texture) return;

  const float unitsPerPixel = em / static_cast<float>(settings.pixelSize);
  const Vec2 size{static_cast<float>(texture->width()) * unitsPerPixel,
                  static_cast<float>(texture->height()) * unitsPerPixel};
  const float across = static_cast<float>(static_cast<int>(HorizontalOf(anchor))) * 0.5f;
  const float top = size.y * VerticalOf(anchor);
  const Vec2 min{-size.x * across, top - size.y};
  ProjectedQuad quad;
  if (!ProjectQuad(view, toWorld, min, min + size, quad)) return;
  Color tint = color;
  if (const auto& m = sharedMaterial()) tint.a *= m->alpha();
  out.AddQuad(SpriteImage{texture, {0, 0, 1, 1}}, quad.corners, tint, KeyAt(quad.depth));
}

}  // namespace platform
