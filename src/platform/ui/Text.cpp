/*
 * Draws a label either as one rasterised picture or as a run of glyph quads from an atlas. Emit
 * builds a key from the text and its layout settings, remakes the picture or glyphs only when that
 * key differs from the last one, then aligns the result in the rect and passes its corners through
 * the object's matrix to the painter. SettingsAt serves both Emit and Picture, so a picture asked
 * for ahead of time uses the same settings as a draw at the same scale.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

TextSettings Text::SettingsAt(float pixels) const {
  TextSettings settings;
  settings.font = font.empty() ? nullptr : Font::Load(font);
  // A fontSize of 32 at 1.5 pixels per unit becomes 48. The floor of 1 keeps a tiny scale from
  // asking for size 0.
  settings.pixelSize = std::max(1, int(std::lround(float(fontSize) * pixels)));
  settings.style = fontStyle;
  settings.align = HorizontalOf(alignment);
  const RectTransform* rt = rectTransform();
  // 0 stands for no wrapping, so a wrapped label in a collapsed rect is held at 1 pixel instead of
  // becoming an unwrapped one.
  settings.wrapWidth = wrap && rt ? std::max(1.0f, rt->rect().width * pixels) : 0;
  settings.lineSpacing = lineSpacing;
  return settings;
}

std::shared_ptr<Texture> Text::Picture(float pixels) const {
  if (text.empty()) return nullptr;
  const TextSettings settings = SettingsAt(pixels);
  if (!characters.empty())
    if (auto run = GlyphAtlas::Instance().Lay(text, settings, characters)) return run->atlas;
  return TextRasterizer::Instance().Rasterize(text, settings);
}

void Text::Emit(const UiPainter& painter, Vec2 offset, Color c) {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  const Rect r = rt->rect();
  // Target pixels per local unit, as long as nothing between here and the canvas scales.
  const float pixels = painter.canvasScale * painter.scaleY;
  const TextSettings settings = SettingsAt(pixels);

  // The separator keeps neighbouring fields apart: text "ab" with font "c" must not match text "a"
  // with font "bc". Colour is left out because it is applied at draw time and needs no new
  // picture.
  const std::string key = text + '\x1f' + font + '\x1f' + std::to_string(settings.pixelSize) + '\x1f' +
                          std::to_string(int(fontStyle)) + '\x1f' + std::to_string(int(settings.align)) + '\x1f' +
                          std::to_string(settings.wrapWidth) + '\x1f' + std::to_string(lineSpacing);
  if (key != pictureKey_) {
    // Only a different text marks the label as changing; a new size or scale does not, nor does
    // the first build, when the key is still empty. Once set, the flag stays set.
    if (!pictureKey_.empty() && text != shownText_) changing_ = true;
    glyphs_.reset();
    picture_.reset();
    if (!characters.empty()) glyphs_ = GlyphAtlas::Instance().Lay(text, settings, characters);
    if (changing_ && !glyphs_) glyphs_ = GlyphAtlas::Instance().Lay(text, settings);
    if (!glyphs_) picture_ = TextRasterizer::Instance().Rasterize(text, settings);
    // Stored even when nothing could be made, so a failed label is not tried again until its key
    // changes.
    pictureKey_ = key;
    shownText_ = text;
  }
  if (!picture_ && !glyphs_) return;

  // Lay out top-down as the font does, then turn back to the rect's y-up units.
  const Vec2 boxPixels = glyphs_ ? Vec2{float(glyphs_->width), float(glyphs_->height)}
                                 : Vec2{float(picture_->width()), float(picture_->height())};
  const Vec2 size{boxPixels.x / pixels, boxPixels.y / pixels};
  // The y axis is flipped for AlignIn, so the rect's top edge goes in negated: a rect from y -20
  // to 30 is passed as starting at -30.
  const Vec2 at = AlignIn({r.x, -(r.y + r.height), r.width, r.height}, size, alignment);
  const float left = at.x + offset.x, top = -at.y + offset.y;
  const Mat4 m = transform()->localToWorldMatrix();
  // A rectangle of the label's pixels (from its top-left) showing `uv`.
  auto quad = [&](Rect px, Rect uv, Vec3* screen, Vec2* uvs) {
    const float x0 = left + px.x / pixels, x1 = x0 + px.width / pixels;
    const float y0 = top - px.y / pixels, y1 = y0 - px.height / pixels;
    screen[0] = m.MultiplyPoint({x0, y0, 0}), screen[1] = m.MultiplyPoint({x1, y0, 0});
    screen[2] = m.MultiplyPoint({x1, y1, 0}), screen[3] = m.MultiplyPoint({x0, y1, 0});
    uvs[0] = {uv.x, uv.y}, uvs[1] = {uv.x + uv.width, uv.y};
    uvs[2] = {uv.x + uv.width, uv.y + uv.height}, uvs[3] = {uv.x, uv.y + uv.height};
  };
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (!glyphs_) {
    Vec3 screen[4];
    Vec2 uvs[4];
    quad({0, 0, boxPixels.x, boxPixels.y}, {0, 0, 1, 1}, screen, uvs);
    painter.Triangles(picture_, screen, uvs, c, kQuad);
    return;
  }
  std::vector<Vec3> screen(glyphs_->quads.size() * 4);
  std::vector<Vec2> uvs(screen.size());
  std::vector<int> indices;
  indices.reserve(glyphs_->quads.size() * 6);
  for (size_t g = 0; g < glyphs_->quads.size(); ++g) {
    quad(glyphs_->quads[g].pixels, glyphs_->quads[g].uv, &screen[g * 4], &uvs[g * 4]);
    // Each glyph owns four corners, so glyph 2 adds 8, 9, 10, 8, 10, 11.
    for (int i : kQuad) indices.push_back(static_cast<int>(g * 4) + i);
  }
  painter.Triangles(glyphs_->atlas, screen, uvs, c, indices);
}

void Text::Reflect(ClassBuilder<Text>& c) {
  c.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap)
      .Field("characters", &Text::characters);
}

}  // namespace platform
