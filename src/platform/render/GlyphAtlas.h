#pragma once
// Labels whose text keeps changing (scores, timers, the frame rate) are drawn glyph by glyph
// from one picture per face and size holding the printable ASCII characters, made once: a
// new value costs no rasterising and no upload. A label that says which few characters it
// shows (a score's digits) gets a page of just those, small enough to make with its screen.
// Each glyph is SDL_ttf's own picture of that character, placed where SDL_ttf puts it in the
// whole line, so the label looks the same.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace platform {

struct GlyphQuad {
  Rect pixels;  // in the label's box, pixels from its top-left
  Rect uv;      // in the atlas
};

// A label as glyphs: its box is as wide and high as TextRasterizer's picture of it.
struct GlyphRun {
  std::shared_ptr<Texture> atlas;
  std::vector<GlyphQuad> quads;
  int width = 0, height = 0;
};

class GlyphAtlas {
 public:
  static GlyphAtlas& Instance();
  // nullopt for empty text, a missing face, or a character the page does not hold. The page
  // holds `characters` (printable ASCII ones), or every printable ASCII one when empty.
  std::optional<GlyphRun> Lay(std::string_view text, const TextSettings& settings, std::string_view characters = {});
  // How many atlas pictures were made (tests check a changing label makes no more).
  int pagesMade() const { return pagesMade_; }

  static constexpr char32_t kFirst = 32, kLast = 126;

 private:
  struct Cell {
    Rect uv;
    int width = 0, height = 0;
    int left = 0;  // where the picture starts from the pen: a glyph reaching left of it
    bool held = false;  // on this page (a space is held with no picture)
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    std::array<Cell, kLast - kFirst + 1> cells;
  };
  const Page* PageFor(Font& font, TTF_Font* face, int pixelSize, FontStyle style, std::string_view characters);

  std::map<std::tuple<std::string, int, int, std::string>, Page> pages_;
  int pagesMade_ = 0;
};

}  // namespace platform
