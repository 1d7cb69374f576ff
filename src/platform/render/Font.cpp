/*
 * Turns strings into line layouts and white label textures with SDL_ttf. A Font opens a face per
 * pixel size and style on demand; LayoutText measures through it to break text into lines, and
 * Rasterize draws those lines into a pixel buffer that becomes a Texture. Full-width forms are
 * replaced inside LayoutText, so drawing has to use the layout's lines rather than the string
 * passed in. Loaded fonts and finished labels sit in separate caches, both keyed by strings.
 */
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

// The bundled faces have no full-width forms (U+FF01..U+FF5E, as in "Unlock in："), which
// would draw as boxes; they are shown as the ASCII characters they stand for.
std::string WithHalfWidthForms(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    // U+FF01..U+FF3F is EF BC 81..BF; U+FF40..U+FF5E is EF BD 80..9E.
    if (b(i) == 0xEF && i + 2 < text.size() && (b(i + 1) == 0xBC || b(i + 1) == 0xBD)) {
      // For the full-width colon EF BC 9A: 0xFF00 + 0 + 0x1A = 0xFF1A, and 0xFF1A - 0xFF01 + 0x21
      // = 0x3A, ':'. Other characters under these lead bytes, such as U+FF61, fail the range test
      // and are copied unchanged.
      const unsigned code = 0xFF00u + ((b(i + 1) - 0xBCu) << 6) + (b(i + 2) & 0x3Fu);
      if (code >= 0xFF01 && code <= 0xFF5E) {
        out += static_cast<char>(code - 0xFF01 + 0x21);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool EnsureTtf() {
  // The static runs its initialiser once, so a failed start is remembered and not tried again.
  static const bool ready = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error(std::string("cannot start the text rasteriser: ") + TTF_GetError());
    return false;
  }();
  return ready;
}

std::filesystem::path FontFile(std::string_view name) {
  std::filesystem::path p(name);
  if (!p.has_extension()) p += ".ttf";
  if (!p.has_parent_path()) p = std::filesystem::path("Fonts") / p;
  return Files::AssetsPath() / p;
}

}  // namespace

HorizontalAlign HorizontalOf(TextAnchor anchor) {
  // Anchors are numbered row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 is Right here
  // and 5 / 3 = 1 gives 0.5 in VerticalOf.
  return static_cast<HorizontalAlign>(static_cast<int>(anchor) % 3);
}

float VerticalOf(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

std::shared_ptr<Font> Font::Load(std::string_view name) {
  static std::unordered_map<std::string, std::shared_ptr<Font>> cache;
  const std::string key(name);
  // The key is the name as given, so "DejaVuSans" and "Fonts/DejaVuSans.ttf" become two Fonts.
  // Failures are not cached: a later call looks for the file again.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (!EnsureTtf()) return nullptr;
  const std::filesystem::path regular = FontFile(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(regular, ec)) {
    Log::Error("no font file " + regular.string());
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->name_ = key;
  font->regularFile_ = regular.string();
  std::filesystem::path bold = regular;
  // "DejaVuSans.ttf" becomes "DejaVuSans-Bold.ttf" in the same folder. Without that file boldFile_
  // stays empty, which tells Face to embolden the regular face.
  bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
  if (std::filesystem::is_regular_file(bold, ec)) font->boldFile_ = bold.string();
  cache[key] = font;
  return font;
}

std::shared_ptr<Font> Font::Default() { return Load("DejaVuSans"); }

Font::~Font() {
  // The faces read from regularBytes_ and boldBytes_, so they are closed here, before the members
  // are destroyed. A pointer got from Face is therefore good only while its Font lives.
  for (auto& [key, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const int s = static_cast<int>(style);
  // This inserts a null entry on first use and refers to it, so assigning `face` below fills the
  // map.
  auto& face = faces_[{pixelSize, s}];
  if (face) return face;
  const bool bold = s & static_cast<int>(FontStyle::Bold);
  const bool boldFace = bold && !boldFile_.empty();
  // Read once and kept: each face then reads its tables and glyphs from memory, where from
  // the file every read is a seek and a read.
  std::shared_ptr<const std::string>& bytes = boldFace ? boldBytes_ : regularBytes_;
  if (!bytes)
    if (std::optional<std::string> read = Files::ReadAll(boldFace ? boldFile_ : regularFile_))
      bytes = std::make_shared<const std::string>(std::move(*read));
  // The 1 makes SDL_ttf close the stream with the face, but the bytes stay ours and must outlive
  // it.
  if (bytes) face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
  if (!face) {
    Log::Error("cannot open font " + regularFile_ + ": " + TTF_GetError());
    // Dropping the null entry lets a later call try again; `face` refers to nothing after this,
    // hence the plain nullptr.
    faces_.erase({pixelSize, s});
    return nullptr;
  }
  int ttfStyle = TTF_STYLE_NORMAL;
  // Synthetic bold is only for the regular file; on a real bold face it would thicken the strokes
  // twice.
  if (bold && !boldFace) ttfStyle |= TTF_STYLE_BOLD;
  if (s & static_cast<int>(FontStyle::Italic)) ttfStyle |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(face, ttfStyle);
  return face;
}

int Font::LineHeight(int pixelSize, FontStyle style) {
  TTF_Font* face = Face(pixelSize, style);
  return face ? TTF_FontLineSkip(face) : pixelSize;
}

float Font::Width(std::string_view text, int pixelSize, FontStyle style) {
  TTF_Font* face = Face(pixelSize, style);
  if (!face || text.empty()) return 0;
  int w = 0, h = 0;
  // A string_view need not end in a NUL, which SDL_ttf requires, hence the copy.
  TTF_SizeUTF8(face, std::string(text).c_str(), &w, &h);
  return static_cast<float>(w);
}

namespace {

// Splits a paragraph into lines no wider than `width`: between words where it can,
// between characters (whole UTF-8 sequences) when one word is too long.
void WrapParagraph(std::string_view paragraph, Font& font, const TextSettings& s, std::vector<std::string>& out) {
  auto fits = [&](std::string_view t) { return font.Width(t, s.pixelSize, s.style) <= s.wrapWidth; };
  std::string line;
  size_t at = 0;
  while (at < paragraph.size()) {
    size_t wordEnd = paragraph.find(' ', at);
    if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
    std::string_view word = paragraph.substr(at, wordEnd - at);
    // Repeated spaces inside a line survive as empty words, but a paragraph's leading spaces
    // vanish because an empty line takes the word without a separator.
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (fits(candidate)) {
      line = std::move(candidate);
    } else {
      if (!line.empty()) out.push_back(std::move(line));
      line.clear();
      // The word alone: break it where it stops fitting.
      std::string piece;
      for (size_t i = 0; i < word.size();) {
        size_t len = 1;
        while (i + len < word.size() && (static_cast<unsigned char>(word[i + len]) & 0xC0) == 0x80) ++len;
        std::string next = piece + std::string(word.substr(i, len));
        // A character wider than the wrap width is still taken when the piece is empty, so no
        // empty line is emitted before it.
        if (!piece.empty() && !fits(next)) {
          out.push_back(std::move(piece));
          piece = std::string(word.substr(i, len));
        } else {
          piece = std::move(next);
        }
        i += len;
      }
      // The remainder stays open as the current line, so following words can join it.
      line = std::move(piece);
    }
    at = wordEnd + 1;
  }
  // Pushed even when empty, so a blank paragraph keeps its line.
  out.push_back(std::move(line));
}

}  // namespace

TextLayout LayoutText(std::string_view original, const TextSettings& settings) {
  const std::string shown = WithHalfWidthForms(original);
  const std::string_view text = shown;
  TextLayout layout;
  std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
  if (!font) return layout;
  size_t at = 0;
  // Runs at least once, and a trailing '\n' adds an empty line: "a\n" gives "a" and "". The height
  // below relies on there being at least one line.
  while (true) {
    const size_t end = text.find('\n', at);
    std::string_view paragraph = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (settings.wrapWidth > 0) WrapParagraph(paragraph, *font, settings, layout.lines);
    else layout.lines.emplace_back(paragraph);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  layout.lineHeight = static_cast<float>(font->LineHeight(settings.pixelSize, settings.style));
  for (const auto& line : layout.lines) {
    layout.lineWidths.push_back(font->Width(line, settings.pixelSize, settings.style));
    layout.width = std::max(layout.width, layout.lineWidths.back());
  }
  const float step = layout.lineHeight * settings.lineSpacing;
  // Spacing applies between lines, not after the last: three lines of height 20 at spacing 1.5
  // give 30 * 2 + 20 = 80.
  layout.height = step * static_cast<float>(layout.lines.size() - 1) + layout.lineHeight;
  return layout;
}

Vec2 AlignIn(Rect box, Vec2 size, TextAnchor anchor) {
  const float h = static_cast<float>(static_cast<int>(HorizontalOf(anchor))) * 0.5f;
  const float v = VerticalOf(anchor);
  // Content larger than the box makes the difference negative, so centred content overhangs both
  // sides equally.
  return {box.x + (box.width - size.x) * h, box.y + (box.height - size.y) * v};
}

TextRasterizer& TextRasterizer::Instance() {
  static TextRasterizer instance;
  return instance;
}

void TextRasterizer::Clear() {
  // Both go together, since each entry holds an iterator into ages_. Textures still held by
  // callers stay alive.
  cache_.clear();
  ages_.clear();
}

std::shared_ptr<Texture> TextRasterizer::Rasterize(std::string_view text, const TextSettings& settings) {
  if (text.empty()) return nullptr;
  std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
  if (!font) return nullptr;
  // Everything that changes the picture has to be in the key. The text goes last, after a NUL, so
  // its content cannot be confused with the settings.
  Key key = font->name();
  key += '\0';
  key += std::to_string(settings.pixelSize) + ',' + std::to_string(static_cast<int>(settings.style)) + ',' +
         std::to_string(static_cast<int>(settings.align)) + ',' + std::to_string(settings.wrapWidth) + ',' +
         std::to_string(settings.lineSpacing);
  key += '\0';
  key += text;
  if (auto it = cache_.find(key); it != cache_.end()) {
    // splice moves the node without copying the key or invalidating the stored iterator.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.texture;
  }

  const TextLayout layout = LayoutText(text, settings);
  TTF_Font* face = font->Face(settings.pixelSize, settings.style);
  const int width = static_cast<int>(std::ceil(layout.width)), height = static_cast<int>(std::ceil(layout.height));
  // Text made only of newlines has zero width and ends here, uncached.
  if (!face || width <= 0 || height <= 0) return nullptr;
  ++rasterizations_;
  // Clear pixels are white rather than black so that filtering at glyph edges does not darken
  // them; only alpha is written below.
  std::vector<Rgba> pixels(static_cast<size_t>(width) * height, Rgba{255, 255, 255, 0});
  const float step = layout.lineHeight * settings.lineSpacing;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    if (layout.lines[i].empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* line = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!line) continue;
    const float slack = layout.width - layout.lineWidths[i];
    // Left, Center and Right count 0, 1 and 2, so a slack of 30 shifts the line by 0, 15 or 30
    // pixels.
    const int x0 = static_cast<int>(std::lround(slack * static_cast<float>(static_cast<int>(settings.align)) * 0.5f));
    const int y0 = static_cast<int>(std::lround(step * static_cast<float>(i)));
    for (int y = 0; y < line->h && y0 + y < height; ++y) {
      const auto* row = reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(line->pixels) + y * line->pitch);
      for (int x = 0; x < line->w && x0 + x < width; ++x) {
        if (x0 + x < 0 || y0 + y < 0) continue;
        Rgba& p = pixels[static_cast<size_t>(y0 + y) * width + x0 + x];
        // Taking the larger alpha keeps both lines' ink where tight line spacing makes them
        // overlap.
        p.a = std::max(p.a, row[x].a);
      }
    }
    SDL_FreeSurface(line);
  }
  auto texture = Texture::FromPixels(width, height, std::move(pixels), "text");
  // The key goes to the front first, so that begin() is its own node. One insertion per call means
  // one eviction is enough to return to kCapacity.
  ages_.push_front(key);
  cache_[key] = {texture, ages_.begin()};
  if (cache_.size() > kCapacity) {
    cache_.erase(ages_.back());
    ages_.pop_back();
  }
  return texture;
}

}  // namespace platform
