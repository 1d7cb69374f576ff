#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Text::Emit(const UiPainter& painter, Vec2 offset, Color c) {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  const Rect r = rt->rect();
  // Target pixels per local unit, as long as nothing between here and the canvas scales.
  const float pixels = painter.canvasScale * painter.scaleY;

  TextSettings settings;
  settings.font = font.empty() ? nullptr : Font::Load(font);
  settings.pixelSize = std::max(1, int(std::lround(float(fontSize) * pixels)));
  settings.style = fontStyle;
  settings.align = HorizontalOf(alignment);
  settings.wrapWidth = wrap ? std::max(1.0f, r.width * pixels) : 0;
  settings.lineSpacing = lineSpacing;

  const std::string key = text + '\x1f' + font + '\x1f' + std::to_string(settings.pixelSize) + '\x1f' +
                          std::to_string(int(fontStyle)) + '\x1f' + std::to_string(int(settings.align)) + '\x1f' +
                          std::to_string(settings.wrapWidth) + '\x1f' + std::to_string(lineSpacing);
  if (key != pictureKey_) {
    picture_ = TextRasterizer::Instance().Rasterize(text, settings);
    pictureKey_ = key;
  }
  if (!picture_) return;

  // Lay out top-down as the font does, then turn back to the rect's y-up units.
  const Vec2 size{float(picture_->width()) / pixels, float(picture_->height()) / pixels};
  const Vec2 at = AlignIn({r.x, -(r.y + r.height), r.width, r.height}, size, alignment);
  const float x0 = at.x + offset.x, x1 = x0 + size.x;
  const float top = -at.y + offset.y, bottom = top - size.y;
  const Mat4 m = transform()->localToWorldMatrix();
  const Vec3 screen[4] = {m.MultiplyPoint({x0, top, 0}), m.MultiplyPoint({x1, top, 0}),
                          m.MultiplyPoint({x1, bottom, 0}), m.MultiplyPoint({x0, bottom, 0})};
  static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  painter.Triangles(picture_, screen, kUv, c, kQuad);
}

void Text::Reflect(ClassBuilder<Text>& c) {
  c.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap);
}

}  // namespace platform
