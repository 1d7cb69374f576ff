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
  const std::string key = text + '\x1f' + font + '\x1f' + std::to_string(settings.pixelSize) + '\x1f' +
                          std::to_string(int(fontStyle)) + '\x1f' + std::to_string(int(alignment)) + '\x1f' +
                          std::to_string(lineSpacing);
  if (key != glyphsKey_) {
    glyphs_ = GlyphAtlas::Instance().Lay(text, settings);
    glyphsKey_ = key;
  }
  std::shared_ptr<Texture> picture;
  if (!glyphs_ && !(picture = TextRasterizer::Instance().Rasterize(text, settings))) return;

  const float unitsPerPixel = em / static_cast<float>(settings.pixelSize);
  const Vec2 boxPixels = glyphs_ ? Vec2{float(glyphs_->width), float(glyphs_->height)}
                                 : Vec2{float(picture->width()), float(picture->height())};
  const Vec2 size = boxPixels * unitsPerPixel;
  const float across = static_cast<float>(static_cast<int>(HorizontalOf(anchor))) * 0.5f;
  const float top = size.y * VerticalOf(anchor);
  const Vec2 min{-size.x * across, top - size.y};
  ProjectedQuad quad;
  if (!ProjectQuad(view, toWorld, min, min + size, quad)) return;
  Color tint = color;
  if (const auto& m = sharedMaterial()) tint.a *= m->alpha();
  if (!glyphs_) {
    out.AddQuad(SpriteImage{picture, {0, 0, 1, 1}}, quad.corners, tint, KeyAt(quad.depth));
    return;
  }
  // Each glyph where it sits in the box's picture, between the box's corners as the picture
  // would land. Upright, a glyph's place and size are rounded apart: a glyph drawn near its
  // own size keeps its shape (a stretched 3-pixel 'i' would grow a column).
  Vec2 c[4] = {quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]};
  SnapUpright(c);
  const bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
  const float sx = (c[1].x - c[0].x) / boxPixels.x, sy = (c[3].y - c[0].y) / boxPixels.y;
  auto at = [&](float x, float y) {
    const float u = x / boxPixels.x, v = y / boxPixels.y;
    const Vec2 upper = c[0] + (c[1] - c[0]) * u, lower = c[3] + (c[2] - c[3]) * u;
    return upper + (lower - upper) * v;
  };
  std::vector<DrawList::Quad> quads;
  quads.reserve(glyphs_->quads.size());
  for (const GlyphQuad& g : glyphs_->quads) {
    const Rect& p = g.pixels;
    if (upright) {
      const float x = std::round(c[0].x + p.x * sx), y = std::round(c[0].y + p.y * sy);
      const float w = std::round(p.width * sx), h = std::round(p.height * sy);
      quads.push_back({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, g.uv});
    } else {
      quads.push_back(
          {{at(p.x, p.y), at(p.x + p.width, p.y), at(p.x + p.width, p.y + p.height), at(p.x, p.y + p.height)}, g.uv});
    }
  }
  out.AddQuads(glyphs_->atlas, quads, tint, KeyAt(quad.depth));
}

}  // namespace platform
