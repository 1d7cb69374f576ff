#pragma once
// Text: fonts by name (TTF files under the assets folder's Fonts/), layout (measure, wrap,
// alignment) and a rasteriser that turns text into white-on-clear textures, cached so an
// unchanged label is rasterised once. Colour is applied when the texture is drawn, so
// recolouring a label costs nothing. Sizes are in pixels (the em height).
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Where text sits inside its box, as in the editor's anchors.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalAlign { Left, Center, Right };
HorizontalAlign HorizontalOf(TextAnchor anchor);
// 0 top, 0.5 middle, 1 bottom.
float VerticalOf(TextAnchor anchor);

class Font {
 public:
  // "DejaVuSans" or "Fonts/DejaVuSans.ttf"; the bold style uses "<name>-Bold.ttf" when it
  // exists. Cached; nullptr (and a logged error) when the file cannot be opened.
  static std::shared_ptr<Font> Load(std::string_view name);
  // The game's default face.
  static std::shared_ptr<Font> Default();
  ~Font();

  const std::string& name() const { return name_; }
  // The SDL_ttf face at a size and style, opened on first use and kept.
  TTF_Font* Face(int pixelSize, FontStyle style);
  int LineHeight(int pixelSize, FontStyle style);
  float Width(std::string_view text, int pixelSize, FontStyle style);

 private:
  Font() = default;
  std::string name_;
  std::string regularFile_, boldFile_;
  std::shared_ptr<const std::string> regularBytes_, boldBytes_;  // read at the first face of each
  std::map<std::pair<int, int>, TTF_Font*> faces_;
};

struct TextSettings {
  std::shared_ptr<Font> font;  // nullptr: Font::Default()
  int pixelSize = 32;
  FontStyle style = FontStyle::Normal;
  HorizontalAlign align = HorizontalAlign::Left;
  float wrapWidth = 0;      // 0: one line per '\n', no wrapping
  float lineSpacing = 1;    // multiple of the font's line height
};

struct TextLayout {
  std::vector<std::string> lines;
  std::vector<float> lineWidths;
  float width = 0, height = 0, lineHeight = 0;
};

// Breaks text into lines at '\n' and, with a wrap width, between words (a word longer than
// the width is split between characters).
TextLayout LayoutText(std::string_view text, const TextSettings& settings);
// The top-left corner for content of `size` placed in `box` by `anchor`.
Vec2 AlignIn(Rect box, Vec2 size, TextAnchor anchor);

class TextRasterizer {
 public:
  static TextRasterizer& Instance();

  // White text with its alpha on a clear background, laid out by LayoutText and aligned per
  // line; nullptr for empty text. The same text and settings return the cached texture.
  std::shared_ptr<Texture> Rasterize(std::string_view text, const TextSettings& settings);
  // How many textures were actually rasterised (tests check the cache).
  int rasterizations() const { return rasterizations_; }
  void Clear();

  // Recently used labels kept; older ones are rasterised again when next shown.
  static constexpr size_t kCapacity = 512;

 private:
  using Key = std::string;
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::list<Key>::iterator age;
  };
  std::unordered_map<Key, Entry> cache_;
  std::list<Key> ages_;  // most recent first
  int rasterizations_ = 0;
};

// In data these are written by name ("MiddleCenter", "Bold", "Center"); numbers work too.
template <>
struct Codec<TextAnchor> {
  static Json Write(const TextAnchor& v, RefWriter&);
  static void Read(TextAnchor& v, const Json& j, RefReader&);
};
template <>
struct Codec<FontStyle> {
  static Json Write(const FontStyle& v, RefWriter&);
  static void Read(FontStyle& v, const Json& j, RefReader&);
};
template <>
struct Codec<HorizontalAlign> {
  static Json Write(const HorizontalAlign& v, RefWriter&);
  static void Read(HorizontalAlign& v, const Json& j, RefReader&);
};

}  // namespace platform
