#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/BackgroundWork.h"
#include "platform/log/Log.h"
#include "platform/render/SoftwareRaster.h"

namespace platform {

namespace {
std::atomic<uint64_t> gUploads{0};
std::atomic<uint64_t> gPixels{0};

// The target's pixels in the coordinates items are given in (the game's screen in a window).
ClipRect TargetOf(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer, &w, &h);
  if (w == 0 || h == 0 || SDL_GetRenderTarget(renderer)) SDL_GetRendererOutputSize(renderer, &w, &h);
  return {0, 0, w, h};
}

// The area of triangle a, b, c inside `r`: the triangle clipped edge by edge (a triangle
// cut by four edges keeps at most seven corners).
double AreaInside(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const ClipRect& r) {
  const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.width), y1 = float(r.y + r.height);
  const auto twiceArea = [](const SDL_FPoint* p, int n) {
    double twice = 0;
    for (int i = 0; i < n; ++i) twice += double(p[i].x) * p[(i + 1) % n].y - double(p[(i + 1) % n].x) * p[i].y;
    return std::fabs(twice);
  };
  std::array<SDL_FPoint, 8> poly{a, b, c}, next;
  int n = 3;
  if (std::min({a.x, b.x, c.x}) >= x0 && std::max({a.x, b.x, c.x}) <= x1 && std::min({a.y, b.y, c.y}) >= y0 &&
      std::max({a.y, b.y, c.y}) <= y1)
    return twiceArea(poly.data(), n) / 2;
  // Keeps the side of one edge: `along` reads the coordinate across it, `limit` its place.
  const auto clip = [&](bool alongX, float limit, bool keepAbove) {
    int m = 0;
    const auto inside = [&](SDL_FPoint p) { return ((alongX ? p.x : p.y) >= limit) == keepAbove; };
    for (int i = 0; i < n; ++i) {
      const SDL_FPoint p = poly[i], q = poly[(i + 1) % n];
      if (inside(p)) next[m++] = p;
      if (inside(p) != inside(q)) {
        const float t = ((alongX ? p.x : p.y) - limit) / ((alongX ? p.x : p.y) - (alongX ? q.x : q.y));
        next[m++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      }
    }
    poly = next;
    n = m;
  };
  clip(true, x0, true);
  clip(true, x1, false);
  clip(false, y0, true);
  clip(false, y1, false);
  return n < 3 ? 0 : twiceArea(poly.data(), n) / 2;
}

// The pixels item `i` fills inside `within`.
uint64_t FilledBy(const DrawList& list, size_t i, const ClipRect& within) {
  const DrawItem& item = list.items()[i];
  if (IsEmpty(*Intersect(list.Bounds(i), within))) return 0;
  const auto& v = list.vertices();
  const int* index = list.indices().data() + item.firstIndex;
  double area = 0;
  for (uint32_t k = 0; k + 2 < item.indexCount; k += 3)
    area += AreaInside(v[index[k]].position, v[index[k + 1]].position, v[index[k + 2]].position, within);
  return static_cast<uint64_t>(std::lround(area));
}

constexpr Rect kWhole{0, 0, 1, 1};

// The uv box outside which every pixel of `texture` is clear, a texel to spare each side (a
// smooth sample reaches that far); empty when nothing shows.
// `inner` (uv of a picture) in the uv of its part `outer`, kept inside it.
Rect Within(const Rect& inner, const Rect& outer) {
  const float x0 = std::clamp((inner.x - outer.x) / outer.width, 0.0f, 1.0f);
  const float y0 = std::clamp((inner.y - outer.y) / outer.height, 0.0f, 1.0f);
  const float x1 = std::clamp((inner.x + inner.width - outer.x) / outer.width, 0.0f, 1.0f);
  const float y1 = std::clamp((inner.y + inner.height - outer.y) / outer.height, 0.0f, 1.0f);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Overlap(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The pixels of a width x height cut that a target of its own holds: its visible part and
// kHeldSpare texels on each side. A quad of it is cut to the held part, and the cut's edges
// then lie beyond the clip of the visible part, drawn smaller down to 1/4: the rasteriser
// fills every shown pixel as it fills the whole quad's (llvmpipe's paths for a quad's inner
// edges sample a minified picture up to 12 levels apart).
constexpr int kHeldSpare = 8;
SDL_Rect HeldPart(const Rect& visible, int width, int height) {
  if (visible.width <= 0 || visible.height <= 0) return {0, 0, 1, 1};
  const auto span = [](float from, float size, int whole) {
    const int lo = std::clamp(int(std::floor(from * float(whole))) - kHeldSpare, 0, whole - 1);
    const int hi = std::clamp(int(std::ceil((from + size) * float(whole))) + kHeldSpare, lo + 1, whole);
    return std::pair{lo, hi - lo};
  };
  const auto [x, w] = span(visible.x, visible.width, width);
  const auto [y, h] = span(visible.y, visible.height, height);
  return {x, y, w, h};
}

// The corners a b c d of AddQuad's two triangles a b c and a c d when `run` is one such quad
// drawn as a parallelogram whose uv runs along its sides (each triangle then maps the picture
// as the whole quad does); nullopt otherwise.
std::optional<std::array<SDL_Vertex, 4>> QuadAlongUv(std::span<const SDL_Vertex> v, std::span<const int> run) {
  if (!IsOneQuad(run)) return std::nullopt;
  const SDL_Vertex &a = v[size_t(run[0])], &b = v[size_t(run[1])], &c = v[size_t(run[2])], &d = v[size_t(run[5])];
  if (a.tex_coord.y != b.tex_coord.y || b.tex_coord.x != c.tex_coord.x || c.tex_coord.y != d.tex_coord.y ||
      d.tex_coord.x != a.tex_coord.x || a.tex_coord.x == b.tex_coord.x || a.tex_coord.y == d.tex_coord.y)
    return std::nullopt;
  const auto near = [](float x, float y) { return std::abs(x - y) <= 1e-3f * std::max({1.0f, std::abs(x), std::abs(y)}); };
  if (!near(a.position.x + c.position.x, b.position.x + d.position.x) ||
      !near(a.position.y + c.position.y, b.position.y + d.position.y))
    return std::nullopt;
  return std::array<SDL_Vertex, 4>{a, b, c, d};
}

// The triangles `run` of `vertices` cut to the part `part` (uv) of their picture, with uv
// moved into that part: a target holding only that part draws the same pixels (SDL refuses
// uv outside 0..1). Each triangle is clipped in its own mapping, so any shape stays exact.
void CropToPart(std::span<const SDL_Vertex> vertices, std::span<const int> run, const Rect& part,
                std::vector<SDL_Vertex>& cropped, std::vector<int>& indices) {
  cropped.clear();
  indices.clear();
  const auto lerp = [](const SDL_Vertex& p, const SDL_Vertex& q, float f) {
    const auto mix = [f](float x, float y) { return x + (y - x) * f; };
    const auto mixByte = [f](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(float(x) + (float(y) - float(x)) * f)); };
    return SDL_Vertex{{mix(p.position.x, q.position.x), mix(p.position.y, q.position.y)},
                      {mixByte(p.color.r, q.color.r), mixByte(p.color.g, q.color.g), mixByte(p.color.b, q.color.b),
                       mixByte(p.color.a, q.color.a)},
                      {mix(p.tex_coord.x, q.tex_coord.x), mix(p.tex_coord.y, q.tex_coord.y)}};
  };
  const auto moved = [&part](SDL_Vertex v) {
    v.tex_coord = {std::clamp((v.tex_coord.x - part.x) / part.width, 0.0f, 1.0f),
                   std::clamp((v.tex_coord.y - part.y) / part.height, 0.0f, 1.0f)};
    return v;
  };
  // A quad whose uv runs along its sides, as AddQuad makes: cut as a quad of the same
  // triangles, so a rasteriser takes it as it takes the whole one.
  if (const auto quad = QuadAlongUv(vertices, run)) {
    // Plain references: the web build's clang 14 lets no lambda capture a structured binding.
    const SDL_Vertex &a = (*quad)[0], &b = (*quad)[1], &c = (*quad)[2], &d = (*quad)[3];
    const auto at = [&](float s, float t) {
      return lerp(lerp(a, b, s), lerp(d, c, s), t);
    };
    const auto span = [](float from, float to, float lo, float hi) {
      const float p = (lo - from) / (to - from), r = (hi - from) / (to - from);
      return std::pair{std::clamp(std::min(p, r), 0.0f, 1.0f), std::clamp(std::max(p, r), 0.0f, 1.0f)};
    };
    const auto [s0, s1] = span(a.tex_coord.x, b.tex_coord.x, part.x, part.x + part.width);
    const auto [t0, t1] = span(a.tex_coord.y, d.tex_coord.y, part.y, part.y + part.height);
    if (s1 <= s0 || t1 <= t0) return;
    for (const auto& [s, t] : {std::pair{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}) cropped.push_back(moved(at(s, t)));
    indices = {0, 1, 2, 0, 2, 3};
    return;
  }
  std::vector<SDL_Vertex> polygon, next;
  for (size_t t = 0; t + 2 < run.size(); t += 3) {
    polygon = {vertices[size_t(run[t])], vertices[size_t(run[t + 1])], vertices[size_t(run[t + 2])]};
    // Kept where side * (coordinate - edge) >= 0, for u >= x0, u <= x1, v >= y0, v <= y1.
    const struct { bool onU; float edge, side; } planes[] = {{true, part.x, 1}, {true, part.x + part.width, -1},
                                                             {false, part.y, 1}, {false, part.y + part.height, -1}};
    for (const auto& plane : planes) {
      next.clear();
      const auto inside = [&](const SDL_Vertex& v) {
        return plane.side * ((plane.onU ? v.tex_coord.x : v.tex_coord.y) - plane.edge);
      };
      for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
        const float dp = inside(p), dq = inside(q);
        if (dp >= 0) next.push_back(p);
        if ((dp >= 0) != (dq >= 0)) next.push_back(lerp(p, q, dp / (dp - dq)));
      }
      polygon.swap(next);
    }
    if (polygon.size() < 3) continue;
    const int first = static_cast<int>(cropped.size());
    for (const SDL_Vertex& v : polygon) cropped.push_back(moved(v));
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
}

// The pixels where the part `visible` (uv) of item `i`'s picture lands, a pixel to spare:
// nullopt when the item is not a quad whose uv runs along its sides (drawn unclipped), empty
// when none of it shows. The triangles are drawn as they are, so the pixels are too.
std::optional<ClipRect> VisibleBox(const DrawList& list, size_t i, const Rect& visible) {
  const DrawItem& item = list.items()[i];
  const int* index = list.indices().data() + item.firstIndex;
  // AddQuad's two triangles a b c and a c d.
  if (item.indexCount != 6 || index[3] != index[0] || index[4] != index[2]) return std::nullopt;
  const auto& v = list.vertices();
  const SDL_Vertex &a = v[index[0]], &b = v[index[1]], &c = v[index[2]], &d = v[index[5]];
  if (a.tex_coord.y != b.tex_coord.y || b.tex_coord.x != c.tex_coord.x || c.tex_coord.y != d.tex_coord.y ||
      d.tex_coord.x != a.tex_coord.x || a.tex_coord.x == b.tex_coord.x || a.tex_coord.y == d.tex_coord.y)
    return std::nullopt;
  // Where along a->b (s) and a->d (t) the visible part starts and ends.
  const auto span = [](float from, float to, float lo, float hi) {
    const float p = (lo - from) / (to - from), r = (hi - from) / (to - from);
    return std::pair{std::clamp(std::min(p, r), 0.0f, 1.0f), std::clamp(std::max(p, r), 0.0f, 1.0f)};
  };
  const auto [s0, s1] = span(a.tex_coord.x, b.tex_coord.x, visible.x, visible.x + visible.width);
  const auto [t0, t1] = span(a.tex_coord.y, d.tex_coord.y, visible.y, visible.y + visible.height);
  if (s1 <= s0 || t1 <= t0) return ClipRect{};
  // Each triangle maps the picture its own way (a quad in perspective): the box holds the
  // part's corners by both.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  const auto hold = [&](SDL_FPoint p) { x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y); };
  const auto along = [](SDL_FPoint o, SDL_FPoint e1, float s, SDL_FPoint e2, float t) {
    return SDL_FPoint{o.x + s * e1.x + t * e2.x, o.y + s * e1.y + t * e2.y};
  };
  const auto edge = [](const SDL_Vertex& from, const SDL_Vertex& to) {
    return SDL_FPoint{to.position.x - from.position.x, to.position.y - from.position.y};
  };
  for (const float s : {s0, s1})
    for (const float t : {t0, t1}) {
      hold(along(a.position, edge(a, b), s, edge(b, c), t));  // a b c
      hold(along(a.position, edge(d, c), s, edge(a, d), t));  // a c d
    }
  const auto whole = [](float f) { return static_cast<int>(std::clamp(f, -1e8f, 1e8f)); };
  const int left = whole(std::floor(x0)) - 1, top = whole(std::floor(y0)) - 1;
  return ClipRect{left, top, whole(std::ceil(x1)) + 1 - left, whole(std::ceil(y1)) + 1 - top};
}

constexpr int kBandedHeight = 128;

// Whether the renderer's scale is whole, so clip boxes next to each other stay so on the
// screen (SDL truncates a scaled box's corner and size apart).
bool WholeScale(SDL_Renderer* renderer) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return sx >= 1 && sy >= 1 && sx == std::floor(sx) && sy == std::floor(sy);
}

// VEXO_UPLOAD_LOG=1 logs every upload with its picture's name, to find what uploads in play.
const bool gLogUploads = [] {
  const char* v = std::getenv("VEXO_UPLOAD_LOG");
  return v && *v && *v != '0';
}();

bool gDropUploadedPixels = false;
bool gUploadsAhead = false;
std::deque<std::weak_ptr<Texture>> gAhead;
// What an upload ahead has lately cost a pixel (a software GL's copy: about 3 ns).
double gUploadNanosPerPixel = 3;
// The fewest rows a band of a picture uploaded over several calls holds.
constexpr int kBandRows = 32;

// Keeps the picture's colour and multiplies its alpha by the drawn mask's alpha.
const SDL_BlendMode kMultiplyAlpha =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

SDL_Rect PixelRect(const Texture& texture, Rect uv) {
  const auto at = [](float v, int size) { return static_cast<int>(std::lround(v * static_cast<float>(size))); };
  const int x = at(uv.x, texture.width()), y = at(uv.y, texture.height());
  return {x, y, std::max(1, at(uv.x + uv.width, texture.width()) - x),
          std::max(1, at(uv.y + uv.height, texture.height()) - y)};
}
}  // namespace

void RenderDevice::MendTexturing(SDL_Renderer* renderer) {
  const SDL_Vertex none[3] = {};
  SDL_RenderGeometry(renderer, nullptr, none, 3, nullptr, 0);
}

uint64_t RenderDevice::uploadsMade() { return gUploads; }
uint64_t RenderDevice::pixelsFilled() { return gPixels; }
void RenderDevice::SetDropsUploadedPixels(bool drop) { gDropUploadedPixels = drop; }

void RenderDevice::SetUploadsAhead(bool uploads) { gUploadsAhead = uploads; }

void RenderDevice::UploadAhead(std::shared_ptr<Texture> texture) {
  if (gUploadsAhead && texture) gAhead.push_back(texture);
}

void RenderDevice::UploadAheadPictures(std::chrono::microseconds budget) {
  using Clock = std::chrono::steady_clock;
  using Nanos = std::chrono::duration<double, std::nano>;
  const Clock::time_point start = Clock::now();
  const double budgetNanos = Nanos(budget).count();
  if (banded_.texture && banded_.source.expired()) SDL_DestroyTexture(std::exchange(banded_, {}).texture);
  // Learnt from large uploads only: a small one's cost is mostly the call's own.
  const auto learn = [](Clock::time_point began, double pixels) {
    if (pixels >= 256 * 256)
      gUploadNanosPerPixel += 0.3 * (Nanos(Clock::now() - began).count() / pixels - gUploadNanosPerPixel);
  };
  bool uploaded = false;
  while (!gAhead.empty()) {
    const std::shared_ptr<Texture> texture = gAhead.front().lock();
    const bool held = !texture || uploads_.contains(texture->id());
    const double width = held ? 0 : double(texture->width()), pixels = held ? 0 : width * double(texture->height());
    const double left = budgetNanos - Nanos(Clock::now() - start).count();
    // One that no call's budget could hold goes up in bands of rows, a call's worth each;
    // nothing draws from it until it is whole.
    if (!held && gUploadNanosPerPixel * pixels > budgetNanos && texture->height() >= 2 * kBandRows) {
      if (uploaded && left < gUploadNanosPerPixel * width * kBandRows) return;
      const int rows = std::max(kBandRows, int(left / (gUploadNanosPerPixel * width)));
      const Clock::time_point began = Clock::now();
      const int before = banded_.source.lock() == texture ? banded_.rows : 0;
      const bool whole = UploadBand(texture, rows);
      learn(began, width * double(banded_.rows - before));
      if (!whole && banded_.texture) return;
      gAhead.pop_front();
      if (whole) Hold(texture, std::exchange(banded_, {}).texture);
      else Upload(texture);  // its GPU copy could not be made: tried whole, and reported
      uploaded = true;
      continue;
    }
    // One expected to run past the budget waits for the next call, unless it is the first.
    if (uploaded && gUploadNanosPerPixel * pixels >= left) return;
    gAhead.pop_front();
    if (held) continue;
    const Clock::time_point began = Clock::now();
    Upload(texture);
    learn(began, pixels);
    uploaded = true;
  }
}

bool RenderDevice::UploadBand(const std::shared_ptr<Texture>& texture, int rows) {
  const SDL_Surface* pixels = texture->surface();
  if (banded_.source.lock() != texture) {
    if (banded_.texture) SDL_DestroyTexture(banded_.texture);  // its picture died half way
    banded_ = {texture, SDL_CreateTexture(renderer_, pixels->format->format, SDL_TEXTUREACCESS_STATIC, pixels->w,
                                          pixels->h), 0};
    MendTexturing(renderer_);
    if (!banded_.texture) {
      banded_ = {};
      return false;
    }
  }
  const SDL_Rect band{0, banded_.rows, pixels->w, std::min(rows, pixels->h - banded_.rows)};
  SDL_UpdateTexture(banded_.texture, &band, static_cast<const uint8_t*>(pixels->pixels) + size_t(band.y) * size_t(pixels->pitch),
                    pixels->pitch);
  MendTexturing(renderer_);
  banded_.rows += band.h;
  return banded_.rows >= pixels->h;
}

size_t RenderDevice::aheadWaiting() { return gAhead.size(); }

RenderDevice::RenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // SDL's software renderer has no custom blend modes; a GPU renderer says so on a trial picture.
  if (!software_ && SDL_RenderTargetSupported(renderer_)) {
    if (SDL_Texture* trial = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
      cutsOnDevice_ = SDL_SetTextureBlendMode(trial, kMultiplyAlpha) == 0;
      SDL_DestroyTexture(trial);
      MendTexturing(renderer_);
    }
  }
}

void RenderDevice::WarmUp() {
  if (software_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corner[3] = {{{0, 0}, white, {0, 0}}, {{2, 0}, white, {1, 0}}, {{0, 2}, white, {0, 1}}};
  const SDL_Rect pixel{0, 0, 1, 1};
  SDL_RenderSetClipRect(renderer_, &pixel);
  for (const int size : {2, 3}) {
    const std::shared_ptr<Texture> picture = Texture::Solid(size, size, {255, 255, 255, 255});
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, picture->surface());
    MendTexturing(renderer_);
    if (!made) continue;
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND})
      if (SDL_SetTextureBlendMode(made, mode) == 0) SDL_RenderGeometry(renderer_, made, corner, 3, nullptr, 0);
    SDL_DestroyTexture(made);
    MendTexturing(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, corner, 3, nullptr, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  // Reading a pixel back waits until all of it is drawn.
  uint32_t back = 0;
  SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_ARGB8888, &back, sizeof back);
}

RenderDevice::~RenderDevice() {
  if (banded_.texture) SDL_DestroyTexture(banded_.texture);
  for (auto& [id, upload] : uploads_)
    if (upload.owned) SDL_DestroyTexture(upload.texture);
}

SDL_Texture* RenderDevice::Upload(const std::shared_ptr<Texture>& texture) {
  if (!texture) return nullptr;
  auto it = uploads_.find(texture->id());
  if (it != uploads_.end()) return it->second.texture;
  if (texture->cut() && cutsOnDevice_) {
    const Texture::MaskedCut& cut = *texture->cut();
    if (cut.shape) {
      if (SDL_Texture* source = Upload(cut.source)) {
        uploads_[texture->id()] = {texture, source, kWhole, kWhole, cut.shape, false, {}};
        return source;
      }
    } else if (Upload(cut.source) && Upload(cut.mask)) {
      // Clear where the mask or the source region is, with a texel of the cut to spare.
      const float w = float(cut.source->width()), h = float(cut.source->height());
      const Rect region{float(cut.x) / w, float(cut.y) / h, float(texture->width()) / w, float(texture->height()) / h};
      Rect visible = Overlap(Within(uploads_[cut.mask->id()].visible, cut.maskUv),
                             Within(uploads_[cut.source->id()].visible, region));
      const float spareX = 1.0f / float(texture->width()), spareY = 1.0f / float(texture->height());
      if (visible.width > 0 && visible.height > 0)
        visible = Overlap({visible.x - spareX, visible.y - spareY, visible.width + 2 * spareX, visible.height + 2 * spareY},
                          kWhole);
      const SDL_Rect held = HeldPart(visible, texture->width(), texture->height());
      if (SDL_Texture* made = MakeCut(*texture, held)) {
        const Rect part{float(held.x) / float(texture->width()), float(held.y) / float(texture->height()),
                        float(held.w) / float(texture->width()), float(held.h) / float(texture->height())};
        uploads_[texture->id()] = {texture, made, visible, part, nullptr, true, {}};
        return made;
      }
    }
  }
  return UploadPixels(texture);
}

SDL_Texture* RenderDevice::UploadPixels(const std::shared_ptr<Texture>& texture) {
  // One going up in bands that a frame draws now gets the rest of its rows at once.
  if (banded_.texture && banded_.source.lock() == texture) {
    UploadBand(texture, texture->height());
    return Hold(texture, std::exchange(banded_, {}).texture);
  }
  SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer_, texture->surface());
  MendTexturing(renderer_);
  if (!gpu) {
    Log::Error("cannot upload picture " + texture->name() + ": " + SDL_GetError());
    return nullptr;
  }
  return Hold(texture, gpu);
}

SDL_Texture* RenderDevice::Hold(const std::shared_ptr<Texture>& texture, SDL_Texture* gpu) {
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  // Read before the CPU copy goes (mostly ahead, by the worker that made it); a software
  // renderer draws quads whole.
  ShownPart shown = software_ ? ShownPart{} : texture->TakeShown();
  // A large copy takes a while to give back to the system: a worker frees it, ahead of the
  // jobs queued (a scene's rasters), or the copies would pile up behind them.
  if (gDropUploadedPixels)
    if (auto freed = texture->DropPixels()) {
      uint64_t job = 0;
      BackgroundWork::Run([freed = std::move(freed)]() mutable { freed.reset(); }, &job);
      BackgroundWork::Promote(job);
    }
  ++gUploads;
  if (gLogUploads)
    Log::Info("upload " + texture->name() + " " + std::to_string(texture->width()) + "x" +
              std::to_string(texture->height()) + " at " + std::to_string(SDL_GetTicks()) + " ms");
  uploads_[texture->id()] = {texture, gpu, shown.visible, kWhole, nullptr, true, std::move(shown.rows)};
  return gpu;
}

SDL_Texture* RenderDevice::MakeCut(const Texture& texture, const SDL_Rect& held) {
  const Texture::MaskedCut& cut = *texture.cut();
  SDL_Texture* source = Upload(cut.source);
  SDL_Texture* mask = Upload(cut.mask);
  if (!source || !mask) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, held.w, held.h);
  MendTexturing(renderer_);
  if (!made) return nullptr;
  SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
  const SDL_Rect region{cut.x + held.x, cut.y + held.y, held.w, held.h};
  // The mask stretched over the whole cut as the CPU cut stretches it, of which the target
  // holds a part: each held pixel samples it where the CPU cut does.
  const SDL_Rect maskRegion = PixelRect(*cut.mask, cut.maskUv);
  const auto maskU = [&](int x) {
    return (float(maskRegion.x) + float(maskRegion.w) * float(x) / float(texture.width())) / float(cut.mask->width());
  };
  const auto maskV = [&](int y) {
    return (float(maskRegion.y) + float(maskRegion.h) * float(y) / float(texture.height())) / float(cut.mask->height());
  };
  const float u0 = maskU(held.x), u1 = maskU(held.x + held.w), v0 = maskV(held.y), v1 = maskV(held.y + held.h);
  const float w = float(held.w), h = float(held.h);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[4] = {{{0, 0}, white, {u0, v0}}, {{w, 0}, white, {u1, v0}}, {{w, h}, white, {u1, v1}},
                                 {{0, h}, white, {u0, v1}}};
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  // The region copied as it is, then its alpha multiplied by the mask's, sampled smoothly
  // as the CPU cut samples it.
  const bool drawn = SDL_SetRenderTarget(renderer_, made) == 0 &&
                     SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE) == 0 &&
                     SDL_RenderCopy(renderer_, source, &region, nullptr) == 0 &&
                     SDL_SetTextureBlendMode(mask, kMultiplyAlpha) == 0 &&
                     SDL_SetTextureScaleMode(mask, SDL_ScaleModeLinear) == 0 &&
                     SDL_RenderGeometry(renderer_, mask, corners, 4, quad, 6) == 0;
  SDL_SetRenderTarget(renderer_, shown);
  if (!drawn) {
    Log::Error("cannot cut picture " + texture.name() + " on the renderer: " + SDL_GetError());
    SDL_DestroyTexture(made);
    MendTexturing(renderer_);
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

bool RenderDevice::PlaceShape(const Texture& texture, const std::vector<Vec2>& shape,
                              std::span<const SDL_Vertex> vertices, std::span<const int> run) {
  const Texture::MaskedCut& cut = *texture.cut();
  shapeVertices_.clear();
  shapeIndices_.clear();
  if (run.empty() || run.size() % 6 != 0) return false;
  const float sourceWidth = float(cut.source->width()), sourceHeight = float(cut.source->height());
  const auto spansCut = [](float from, float to) {
    return std::abs(std::min(from, to)) < 1e-6f && std::abs(std::max(from, to) - 1) < 1e-6f;
  };
  for (size_t q = 0; q < run.size(); q += 6) {
    const auto quad = QuadAlongUv(vertices, run.subspan(q, 6));
    if (!quad) return false;
    const SDL_Vertex &a = (*quad)[0], &b = (*quad)[1], &c = (*quad)[2], &d = (*quad)[3];
    if (!spansCut(a.tex_coord.x, b.tex_coord.x) || !spansCut(a.tex_coord.y, d.tex_coord.y)) return false;
    const auto mix = [](Uint8 x, Uint8 y, float f) {
      return static_cast<Uint8>(std::lround(float(x) + (float(y) - float(x)) * f));
    };
    const auto mixColor = [&mix](SDL_Color x, SDL_Color y, float f) {
      return SDL_Color{mix(x.r, y.r, f), mix(x.g, y.g, f), mix(x.b, y.b, f), mix(x.a, y.a, f)};
    };
    for (const Vec2& p : shape) {
      // Where the cut's point lands in the quad: along a->b and a->d, as its uv runs.
      const float s = (p.x - a.tex_coord.x) / (b.tex_coord.x - a.tex_coord.x);
      const float t = (p.y - a.tex_coord.y) / (d.tex_coord.y - a.tex_coord.y);
      const SDL_FPoint at{a.position.x + s * (b.position.x - a.position.x) + t * (d.position.x - a.position.x),
                          a.position.y + s * (b.position.y - a.position.y) + t * (d.position.y - a.position.y)};
      const SDL_Color color = mixColor(mixColor(a.color, b.color, s), mixColor(d.color, c.color, s), t);
      const SDL_FPoint uv{(float(cut.x) + p.x * float(texture.width())) / sourceWidth,
                          (float(cut.y) + p.y * float(texture.height())) / sourceHeight};
      shapeIndices_.push_back(static_cast<int>(shapeVertices_.size()));
      shapeVertices_.push_back({at, color, uv});
    }
  }
  return true;
}

void RenderDevice::ForgetDead() {
  if (std::erase_if(uploads_, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        if (entry.second.owned) SDL_DestroyTexture(entry.second.texture);
        return true;
      }) > 0)
    MendTexturing(renderer_);
}

void RenderDevice::Clear(Color color, std::optional<ClipRect> area) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const ClipRect cleared = area ? *Intersect(*area, TargetOf(renderer_)) : TargetOf(renderer_);
  if (!IsEmpty(cleared)) gPixels += uint64_t(cleared.width) * cleared.height;
  if (area) {
    const SDL_Rect r{area->x, area->y, area->width, area->height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
  } else {
    SDL_RenderClear(renderer_);
  }
}

bool RenderDevice::HidesClear(const DrawList& list, std::optional<ClipRect> area) {
  if (list.empty()) return false;
  const ClipRect target = TargetOf(renderer_);
  if (!area) {
    // A window wider or taller than the game's screen at its scale has bars, which only a
    // whole clear paints.
    int w = 0, h = 0, outW = 0, outH = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
    if (w > 0 && h > 0 && !SDL_GetRenderTarget(renderer_) && (float(w) * sx < float(outW) || float(h) * sy < float(outH)))
      return false;
  }
  const ClipRect cleared = *Intersect(area, target);
  if (IsEmpty(cleared) || !list.PaintsOver(0, cleared)) return false;
  // A picture that cannot be uploaded is not drawn.
  const auto& first = list.items().front().texture;
  return !first || Upload(first);
}

void RenderDevice::Draw(const DrawList& list, std::optional<ClipRect> area) {
  // Labels, masked cuts and grown pictures come and go, often with no upload after them for
  // minutes: the copies of dead ones go at the next draw, so a long run holds only what is
  // still drawn. A look at each entry costs far less than the frame.
  ForgetDead();
  const auto& items = list.items();
  const SDL_Vertex* vertices = list.vertices().data();
  const int vertexCount = static_cast<int>(list.vertices().size());
  const int* indices = list.indices().data();
  std::vector<int> batch;
  const ClipRect target = TargetOf(renderer_);
  uint64_t filled = 0;
  // Solid quads blend with the draw colour's blend mode, not a texture's.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < items.size();) {
    // Items in a row that share a texture and clip become one call.
    size_t end = i + 1;
    while (end < items.size() && items[end].texture == items[i].texture && items[end].clip == items[i].clip) ++end;
    const DrawItem& first = items[i];
    // Redrawing a small area, most items lie wholly outside it: they cost no call.
    bool touchesArea = !area;
    for (size_t k = i; k < end && !touchesArea; ++k) touchesArea = !IsEmpty(*Intersect(list.Bounds(k), area));
    if (!touchesArea) {
      i = end;
      continue;
    }
    SDL_Texture* texture = Upload(first.texture);
    if (first.texture && !texture) {
      i = end;
      continue;
    }
    std::optional<ClipRect> clip = Intersect(first.clip, area);
    // A picture with clear margins is drawn item by item, each clipped to where its visible
    // part lands; a software renderer draws it whole (its triangles are cut for it below).
    // One with clear holes too is drawn in bands, each clipped to where its rows show.
    bool banded = false;
    if (texture && !software_) {
      const Upload_& upload = uploads_[first.texture->id()];
      if (const Rect& visible = upload.visible; visible != kWhole) {
        end = i + 1;
        if (const auto box = VisibleBox(list, i, visible)) clip = Intersect(clip, box);
      }
      // Only a picture taller than two bands gains more than the calls cost: small ones
      // (stars, labels) stay batched.
      if (!upload.rows.empty() && list.Bounds(i).height >= kBandedHeight && WholeScale(renderer_) &&
          !(clip && IsEmpty(*clip))) {
        end = i + 1;
        const int* q = indices + first.firstIndex;
        bandBoxes_.clear();
        banded = IsOneQuad({q, first.indexCount}) &&
                 ShownBoxes(upload.rows, first.texture->width(), first.texture->height(), vertices[q[0]],
                            vertices[q[1]], vertices[q[5]], *Intersect(clip, target), bandBoxes_);
        if (banded && bandBoxes_.empty()) clip = ClipRect{};
      }
    }
    if (clip && IsEmpty(*clip)) {
      i = end;
      continue;
    }
    const int* run = indices + first.firstIndex;
    int runCount = static_cast<int>(first.indexCount);
    // Indices of consecutive items are contiguous when they were added in drawing order;
    // after sorting they may not be, so gather them.
    bool contiguous = true;
    for (size_t k = i + 1; k < end && contiguous; ++k)
      contiguous = items[k].firstIndex == items[k - 1].firstIndex + items[k - 1].indexCount;
    if (contiguous) {
      for (size_t k = i + 1; k < end; ++k) runCount += static_cast<int>(items[k].indexCount);
    } else {
      batch.clear();
      for (size_t k = i; k < end; ++k)
        batch.insert(batch.end(), indices + items[k].firstIndex, indices + items[k].firstIndex + items[k].indexCount);
      run = batch.data();
      runCount = static_cast<int>(batch.size());
    }
    const SDL_Vertex* runVertices = vertices;
    int runVertexCount = vertexCount;
    if (texture) {
      if (const Rect& part = uploads_[first.texture->id()].part; part != kWhole) {
        CropToPart({vertices, size_t(vertexCount)}, {run, size_t(runCount)}, part, partVertices_, partIndices_);
        runVertices = partVertices_.data();
        runVertexCount = static_cast<int>(partVertices_.size());
        run = partIndices_.data();
        runCount = static_cast<int>(partIndices_.size());
      }
    }
    if (texture) {
      if (const Upload_& upload = uploads_[first.texture->id()]; upload.shape) {
        if (PlaceShape(*first.texture, *upload.shape, {runVertices, size_t(runVertexCount)}, {run, size_t(runCount)})) {
          runVertices = shapeVertices_.data();
          runVertexCount = static_cast<int>(shapeVertices_.size());
          run = shapeIndices_.data();
          runCount = static_cast<int>(shapeIndices_.size());
        } else {  // drawn some other way than as a sprite's quad: from pixels of its own
          Log::Info("picture " + first.texture->name() + " is drawn from a cut of its own");
          uploads_.erase(first.texture->id());
          texture = UploadPixels(first.texture);
          if (!texture) {
            i = end;
            continue;
          }
        }
      }
    }
    if (software_ && texture) {
      SDL_FPoint scale{1, 1};
      SDL_RenderGetScale(renderer_, &scale.x, &scale.y);
      if (CutForSoftwareRaster(list.vertices(), {run, static_cast<size_t>(runCount)}, first.texture->width(),
                               first.texture->height(), scale, cutVertices_, cutIndices_)) {
        runVertices = cutVertices_.data();
        runVertexCount = static_cast<int>(cutVertices_.size());
        run = cutIndices_.data();
        runCount = static_cast<int>(cutIndices_.size());
      }
    }
    // An opaque picture drawn untinted covers what is under it: no blending (backdrops).
    if (texture) {
      bool covers = first.texture->opaque();
      for (int k = 0; k < runCount && covers; ++k) covers = runVertices[run[k]].color.a == 255;
      SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    // The bands are disjoint, so each pixel is drawn once as the whole quad would draw it.
    const auto drawWithin = [&](const std::optional<ClipRect>& within) {
      if (within) {
        const SDL_Rect r{within->x, within->y, within->width, within->height};
        SDL_RenderSetClipRect(renderer_, &r);
      } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
      if (SDL_RenderGeometry(renderer_, texture, runVertices, runVertexCount, run, runCount) != 0)
        Log::Error(std::string("drawing failed: ") + SDL_GetError());
      for (size_t k = i; k < end; ++k) filled += FilledBy(list, k, *Intersect(within, target));
    };
    if (banded) {
      for (const ClipRect& box : bandBoxes_) drawWithin(box);
    } else {
      drawWithin(clip);
    }
    i = end;
  }
  gPixels += filled;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform
