#pragma once
// A label: text laid out in its rect (wrapped at the rect's width unless told not to),
// placed by its alignment, drawn in its colour. The picture of the text is rasterised at
// the size it shows on screen and kept, so an unchanged label costs no rasterising. Once
// its text changes (a score, a timer) it is drawn from the glyph atlas instead, so each new
// value costs no picture either; a label that names the characters it shows is drawn from
// the atlas from its first value, from a page of just those.
#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Text : public Graphic {
 public:
  std::string text;
  std::string font;  // a name under Fonts/; empty: the game's default face
  int fontSize = 32;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;
  // The characters its changing text is made of (a score's "0123456789"); empty for text
  // that is set once or seldom.
  std::string characters;

  // The picture a first draw at `pixels` screen pixels per local unit takes (shared with
  // that draw): its text's own, or the glyph page of its characters; nullptr for no text.
  std::shared_ptr<Texture> Picture(float pixels) const;

  static void Reflect(ClassBuilder<Text>& c);

 protected:
  void Emit(const UiPainter& painter, Vec2 offset, Color color) override;

 private:
  TextSettings SettingsAt(float pixels) const;
  std::shared_ptr<Texture> picture_;
  std::optional<GlyphRun> glyphs_;  // instead of picture_
  std::string pictureKey_;          // what picture_ or glyphs_ show
  std::string shownText_;
  bool changing_ = false;
};

}  // namespace platform
