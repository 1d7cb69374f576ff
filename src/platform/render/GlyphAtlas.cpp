#include "platform/render/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kPageWidth = 1024;
constexpr int kGap = 2;  // transparent pixels between cells, so filtering never bleeds
}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas instance;
  return instance;
}

const GlyphAtlas::Page* GlyphAtlas::PageFor(Font& font, TTF_Font* face, int pixelSize, FontStyle style,
                                            std::string_view characters) {
  auto key = std::make_tuple(font.name(), pixelSize, static_cast<int>(style), std::string(characters));
  if (auto it = pages_.find(key); it != pages_.end()) return &it->second;

  struct Picture {
    SDL_Surface* surface = nullptr;
    int x = 0, y = 0;
  };
  std::array<Picture, kLast - kFirst + 1> pictures{};
  Page page;
  int total = 0, widest = 0;
  const auto add = [&](char32_t c) {
    Cell& cell = page.cells[c - kFirst];
    if (cell.held) return;
    cell.held = true;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255});
    SDL_Surface* glyph = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!glyph) return;
    bool visible = false;  // a space is only an advance
    for (int row = 0; row < glyph->h && !visible; ++row) {
      const auto* from = reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(glyph->pixels) + row * glyph->pitch);
      for (int col = 0; col < glyph->w && !visible; ++col) visible = from[col].a != 0;
    }
    if (!visible) {
      SDL_FreeSurface(glyph);
      return;
    }
    pictures[c - kFirst].surface = glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &advance);
    cell.width = glyph->w, cell.height = glyph->h, cell.left = std::min(0, minx);
    total += glyph->w + kGap;
    widest = std::max(widest, glyph->w + kGap);
  };
  if (characters.empty())
    for (char32_t c = kFirst; c <= kLast; ++c) add(c);
  for (const char c : characters)
    if (static_cast<unsigned char>(c) >= kFirst && static_cast<unsigned char>(c) <= kLast) add(static_cast<unsigned char>(c));

  // Shelves of cells, one font height each, about as wide as each other: a few characters
  // take a page little larger than their pictures.
  const int shelves = std::max(1, (total + kPageWidth - 1) / kPageWidth);
  const int limit = shelves == 1 ? total : std::min(kPageWidth, std::max(widest, total / shelves + widest));
  int x = 0, y = 0, shelf = 0, width = 1;
  for (Picture& p : pictures) {
    if (!p.surface) continue;
    if (x + p.surface->w > limit) x = 0, y += shelf + kGap, shelf = 0;
    p.x = x, p.y = y;
    x += p.surface->w + kGap;
    shelf = std::max(shelf, p.surface->h);
    width = std::max(width, x);
  }
  // A gap past the last cells too (the widest shelf has one), so uv a hair inside a cell
  // stay inside the page.
  const int height = y + shelf + kGap;
  std::vector<Rgba> pixels(static_cast<size_t>(width) * height, Rgba{255, 255, 255, 0});
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    if (!p.surface) continue;
    for (int row = 0; row < p.surface->h; ++row) {
      const auto* from =
          reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(p.surface->pixels) + row * p.surface->pitch);
      for (int col = 0; col < p.surface->w; ++col)
        pixels[static_cast<size_t>(p.y + row) * width + p.x + col].a = from[col].a;
    }
    Cell& cell = page.cells[i];
    // A hair inside the cell: SDL's software renderer turns a quad's uv back into whole
    // texels by truncating, and 37.99998 would read the column left of the cell.
    constexpr float kInside = 1.0f / 64;
    cell.uv = {(float(p.x) + kInside) / float(width), (float(p.y) + kInside) / float(height),
               float(cell.width) / float(width), float(cell.height) / float(height)};
    SDL_FreeSurface(p.surface);
  }
  page.texture = Texture::FromPixels(width, height, std::move(pixels), "glyphs");
  ++pagesMade_;
  return &pages_.emplace(std::move(key), std::move(page)).first->second;
}

std::optional<GlyphRun> GlyphAtlas::Lay(std::string_view text, const TextSettings& settings,
                                        std::string_view characters) {
  if (text.empty()) return std::nullopt;
  std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
  if (!font) return std::nullopt;
  TTF_Font* face = font->Face(settings.pixelSize, settings.style);
  if (!face) return std::nullopt;
  const TextLayout layout = LayoutText(text, settings);
  GlyphRun run;
  run.width = static_cast<int>(std::ceil(layout.width));
  run.height = static_cast<int>(std::ceil(layout.height));
  if (run.width <= 0 || run.height <= 0) return std::nullopt;
  for (const std::string& line : layout.lines)
    for (const char c : line)
      if (static_cast<unsigned char>(c) < kFirst || static_cast<unsigned char>(c) > kLast ||
          (!characters.empty() && characters.find(c) == std::string_view::npos))
        return std::nullopt;
  const Page* page = PageFor(*font, face, settings.pixelSize, settings.style, characters);
  run.atlas = page->texture;
  if (!run.atlas) return std::nullopt;

  // Lines placed as TextRasterizer places them; each glyph at its pen position in the whole
  // line, kerning included. SDL_ttf measures a text to its farthest ink or pen, so the line up
  // to the glyph and the glyph itself are measured with a space after them: the pen, past
  // any overhang, decides the measure.
  auto measure = [&](std::string_view t) { return font->Width(t, settings.pixelSize, settings.style); };
  const float space = measure(" ");
  const float step = layout.lineHeight * settings.lineSpacing;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    const float slack = layout.width - layout.lineWidths[i];
    const int x0 = static_cast<int>(std::lround(slack * static_cast<float>(static_cast<int>(settings.align)) * 0.5f));
    const int y0 = static_cast<int>(std::lround(step * static_cast<float>(i)));
    for (size_t k = 0; k < line.size(); ++k) {
      const Cell& cell = page->cells[static_cast<unsigned char>(line[k]) - kFirst];
      if (cell.width == 0) continue;
      int advance = 0;
      TTF_GlyphMetrics32(face, static_cast<unsigned char>(line[k]), nullptr, nullptr, nullptr, nullptr, &advance);
      // A first glyph reaching left of its pen shifts the whole line right; the measures of
      // the later glyphs hold that shift already.
      const float pen = k == 0 ? -float(cell.left) : measure(line.substr(0, k + 1) + ' ') - space - float(advance);
      Rect px{float(x0) + pen + float(cell.left), float(y0), float(cell.width), float(cell.height)};
      Rect uv = cell.uv;
      // Cut to the label's box, as the whole picture of it is.
      const float cutLeft = std::max(0.0f, -px.x), cutTop = std::max(0.0f, -px.y);
      const float cutRight = std::max(0.0f, px.x + px.width - float(run.width));
      const float cutBottom = std::max(0.0f, px.y + px.height - float(run.height));
      if (cutLeft + cutRight >= px.width || cutTop + cutBottom >= px.height) continue;
      const float du = uv.width / px.width, dv = uv.height / px.height;
      uv = {uv.x + cutLeft * du, uv.y + cutTop * dv, uv.width - (cutLeft + cutRight) * du,
            uv.height - (cutTop + cutBottom) * dv};
      px = {px.x + cutLeft, px.y + cutTop, px.width - cutLeft - cutRight, px.height - cutTop - cutBottom};
      run.quads.push_back({px, uv});
    }
  }
  return run;
}

}  // namespace platform
