#pragma once
// Text placed in the world like a sprite. One line's em is fontSize * characterSize / 10
// world units (fontSize 10 at characterSize 1 is one unit tall); the text is rasterised at
// the size it covers on screen, so it stays sharp under any camera. `anchor` says which
// point of the text box sits at the object's position. The glyphs come from the glyph atlas,
// so a new value (a score, a count on a block) costs no picture and no upload; text the
// atlas does not hold is drawn from a picture of its own.
#include <optional>

#include "platform/render/Drawable.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"

namespace platform {

class TextMesh : public Drawable {
 public:
  std::string text;
  std::string font = "DejaVuSans";
  int fontSize = 10;
  float characterSize = 1;
  float lineSpacing = 1;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  HorizontalAlign alignment = HorizontalAlign::Center;
  Color color;

  void Draw(const RenderView& view, DrawList& out) override;
  static void Reflect(ClassBuilder<TextMesh>& c);

 private:
  std::optional<GlyphRun> glyphs_;
  std::string glyphsKey_;  // what glyphs_ show
};

}  // namespace platform
