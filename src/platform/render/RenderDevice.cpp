#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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
Rect VisibleUv(const Texture& texture) {
  if (texture.opaque() || !texture.holdsPixels()) return kWhole;
  const std::vector<Rgba>& px = texture.pixels();
  const int w = texture.width(), h = texture.height();
  const auto clearRow = [&](int y) {
    return std::all_of(px.begin() + ptrdiff_t(y) * w, px.begin() + ptrdiff_t(y + 1) * w, [](Rgba p) { return p.a == 0; });
  };
  int top = 0, bottom = h - 1;
  while (top < h && clearRow(top)) ++top;
  if (top == h) return {};
  while (clearRow(bottom)) --bottom;
  const auto clearColumn = [&](int x) {
    for (int y = top; y <= bottom; ++y)
      if (px[size_t(y) * w + x].a != 0) return false;
    return true;
  };
  int left = 0, right = w - 1;
  while (clearColumn(left)) ++left;
  while (clearColumn(right)) --right;
  left = std::max(0, left - 1), top = std::max(0, top - 1);
  right = std::min(w - 1, right + 1), bottom = std::min(h - 1, bottom + 1);
  return {float(left) / float(w), float(top) / float(h), float(right + 1 - left) / float(w),
          float(bottom + 1 - top) / float(h)};
}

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

// VEXO_UPLOAD_LOG=1 logs every upload with its picture's name, to find what uploads in play.
const bool gLogUploads = [] {
  const char* v = std::getenv("VEXO_UPLOAD_LOG");
  return v && *v && *v != '0';
}();

bool gDropUploadedPixels = false;
bool gUploadsAhead = false;
std::vector<std::weak_ptr<Texture>> gAhead;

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

void RenderDevice::UploadAheadPictures() {
  std::vector<std::weak_ptr<Texture>> ahead;
  ahead.swap(gAhead);
  for (const auto& weak : ahead)
    if (auto texture = weak.lock()) Upload(texture);
}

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

RenderDevice::~RenderDevice() {
  for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

SDL_Texture* RenderDevice::Upload(const std::shared_ptr<Texture>& texture) {
  if (!texture) return nullptr;
  auto it = uploads_.find(texture->id());
  if (it != uploads_.end()) return it->second.texture;
  if (texture->cut() && cutsOnDevice_) {
    if (SDL_Texture* made = MakeCut(*texture)) {
      // Clear where the mask or the source region is, with a texel of the cut to spare.
      const Texture::MaskedCut& cut = *texture->cut();
      const float w = float(cut.source->width()), h = float(cut.source->height());
      const Rect region{float(cut.x) / w, float(cut.y) / h, float(texture->width()) / w, float(texture->height()) / h};
      Rect visible = Overlap(Within(uploads_[cut.mask->id()].visible, cut.maskUv),
                             Within(uploads_[cut.source->id()].visible, region));
      const float spareX = 1.0f / float(texture->width()), spareY = 1.0f / float(texture->height());
      if (visible.width > 0 && visible.height > 0)
        visible = Overlap({visible.x - spareX, visible.y - spareY, visible.width + 2 * spareX, visible.height + 2 * spareY},
                          kWhole);
      uploads_[texture->id()] = {texture, made, visible};
      return made;
    }
  }
  SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer_, texture->surface());
  MendTexturing(renderer_);
  if (!gpu) {
    Log::Error("cannot upload picture " + texture->name() + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  // Read before the CPU copy goes; a software renderer draws quads whole.
  const Rect visible = software_ ? kWhole : VisibleUv(*texture);
  if (gDropUploadedPixels) texture->DropPixels();
  ++gUploads;
  if (gLogUploads)
    Log::Info("upload " + texture->name() + " " + std::to_string(texture->width()) + "x" +
              std::to_string(texture->height()) + " at " + std::to_string(SDL_GetTicks()) + " ms");
  uploads_[texture->id()] = {texture, gpu, visible};
  return gpu;
}

SDL_Texture* RenderDevice::MakeCut(const Texture& texture) {
  const Texture::MaskedCut& cut = *texture.cut();
  SDL_Texture* source = Upload(cut.source);
  SDL_Texture* mask = Upload(cut.mask);
  if (!source || !mask) return nullptr;
  SDL_Texture* made =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texture.width(), texture.height());
  MendTexturing(renderer_);
  if (!made) return nullptr;
  SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
  const SDL_Rect region{cut.x, cut.y, texture.width(), texture.height()};
  const SDL_Rect maskRegion = PixelRect(*cut.mask, cut.maskUv);
  // The region copied as it is, then its alpha multiplied by the mask's, sampled smoothly
  // as the CPU cut samples it.
  const bool drawn = SDL_SetRenderTarget(renderer_, made) == 0 &&
                     SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE) == 0 &&
                     SDL_RenderCopy(renderer_, source, &region, nullptr) == 0 &&
                     SDL_SetTextureBlendMode(mask, kMultiplyAlpha) == 0 &&
                     SDL_SetTextureScaleMode(mask, SDL_ScaleModeLinear) == 0 &&
                     SDL_RenderCopy(renderer_, mask, &maskRegion, nullptr) == 0;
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

void RenderDevice::ForgetDead() {
  if (std::erase_if(uploads_, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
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
    if (texture && !software_) {
      if (const Rect& visible = uploads_[first.texture->id()].visible; visible != kWhole) {
        end = i + 1;
        if (const auto box = VisibleBox(list, i, visible)) clip = Intersect(clip, box);
      }
    }
    if (clip && IsEmpty(*clip)) {
      i = end;
      continue;
    }
    if (clip) {
      const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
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
    if (SDL_RenderGeometry(renderer_, texture, runVertices, runVertexCount, run, runCount) != 0)
      Log::Error(std::string("drawing failed: ") + SDL_GetError());
    const ClipRect within = *Intersect(clip, target);
    for (size_t k = i; k < end; ++k) filled += FilledBy(list, k, within);
    i = end;
  }
  gPixels += filled;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform
