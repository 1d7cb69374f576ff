#include "platform/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/core/BackgroundWork.h"
#include "platform/files/AssetReadAhead.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SvgOutline.h"
#include "platform/render/SvgSize.h"

namespace platform {

namespace {

std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
  return cache;
}

std::atomic<int> gSvgRasterizations{0};
bool gWaitForSharp = true;
bool gFirstDrawWaits = true;
int gFirstDrawsMissed = 0;
// A frame that does not wait for first pictures makes queued ones itself for this long.
constexpr std::chrono::milliseconds kFirstDrawsHere{6};
// nanosvg fills about this many pixels in that time on a busy machine: a larger picture (a
// planet's surface at a phone's full height takes 20-60 ms) is left to the workers.
constexpr float kMostPixelsHere = 256 * 256;
std::chrono::steady_clock::time_point gFirstDrawsFrom;
// SVG sprites made and not yet prepared, and those with a raster on a worker.
std::vector<std::weak_ptr<const Sprite>> gMade, gPreparing;
// Masks with their outline read on a worker: one that is no polygon gets a raster after all.
std::vector<std::weak_ptr<const Sprite>> gOutlining;

// Nothing we draw is bigger than a phone screen; this also keeps a runaway scale from
// asking nanosvg for gigabytes.
constexpr int kMaxRasterSize = 4096;

// Raster widths come in steps of an eighth of an octave (about 12%), rounded up, so a sprite
// growing through a tween is rasterised a handful of times and never drawn blurrier than
// its size.
int RasterStep(float pixels) {
  const int wanted = std::clamp(static_cast<int>(std::ceil(pixels - 0.01f)), 1, kMaxRasterSize);
  const int octave = std::bit_floor(static_cast<unsigned>(wanted));
  const int step = std::max(8, octave / 8);
  return std::min(kMaxRasterSize, (wanted + step - 1) / step * step);
}

SDL_Surface* SvgSurface(const std::string& source, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  ++gSvgRasterizations;
  return surface;
}

// A raster remade from its source on demand once a window has dropped its CPU copy.
std::shared_ptr<Texture> RasterizeSvg(const std::shared_ptr<const std::string>& source, int width, int height,
                                      const std::string& name) {
  std::shared_ptr<Texture> texture = Texture::FromSurface(SvgSurface(*source, width, height), name);
  if (texture)
    texture->SetRemake([source, width, height] {
      int w = 0, h = 0;
      return TakeSurfacePixels(SvgSurface(*source, width, height), &w, &h);
    });
  return texture;
}

std::shared_ptr<Texture> DecodePng(const std::shared_ptr<const std::string>& bytes, const std::string& name) {
  const auto decode = [bytes] { return IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1); };
  std::shared_ptr<Texture> texture = Texture::FromSurface(decode(), name);
  if (texture)
    texture->SetRemake([decode] {
      int w = 0, h = 0;
      return TakeSurfacePixels(decode(), &w, &h);
    });
  return texture;
}

// A PNG's size from its header (the signature, then the IHDR chunk), before any decoding.
std::optional<Rect> PngSize(const std::string& bytes) {
  static constexpr unsigned char kHead[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (bytes.size() < 33 || !std::equal(std::begin(kHead), std::end(kHead), bytes.begin(),
                                       [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
    return std::nullopt;
  const auto word = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const uint32_t width = word(16), height = word(20);
  if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) return std::nullopt;
  return Rect{0, 0, float(width), float(height)};
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() &&
         std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view assetName) {
  const std::string key(assetName);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;

  const std::filesystem::path file = Files::AssetsPath() / key;
  std::optional<AssetReadAhead::File> ahead = AssetReadAhead::Take(key);
  std::optional<std::string> bytes = ahead ? std::move(ahead->bytes) : Files::ReadAll(file);
  if (!bytes) {
    Log::Error("cannot read picture " + file.string());
    return nullptr;
  }
  auto sprite = FromBytes(key, std::move(*bytes), EndsWith(key, ".svg"), ahead ? std::move(ahead->svgSize) : std::nullopt);
  if (sprite) Cache()[key] = sprite;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, std::string bytes, bool svg,
                                          std::optional<SvgSizeResult> svgSize) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = name;
  auto source = std::make_shared<const std::string>(std::move(bytes));
  if (svg) {
    const SvgSizeResult declared = svgSize ? std::move(*svgSize) : ReadSvgSize(*source);
    if (!declared.error.empty()) {
      Log::Error("cannot read picture " + name + ": " + declared.error);
      return nullptr;
    }
    if (declared.size) {
      sprite->rect_ = {0, 0, declared.size->width, declared.size->height};
    } else {
      std::shared_ptr<Texture> own = RasterizeSvg(source, 0, 0, name);
      if (!own) {
        Log::Error("cannot read picture " + name + ": " + SDL_GetError());
        return nullptr;
      }
      sprite->rect_ = {0, 0, float(own->width()), float(own->height())};
      if (RasterStep(float(own->width())) == own->width()) sprite->raster_ = own;
    }
    sprite->svgSource_ = std::move(source);
    gMade.push_back(sprite);
  } else if (const std::optional<Rect> size = PngSize(*source)) {
    // Decoding a large picture takes tens of milliseconds: a scene's backdrops would stall
    // its load's frame. The encoded bytes stay, far smaller than the pixels a window drops
    // once uploaded.
    sprite->rect_ = *size;
    sprite->decoding_ = BackgroundWork::Run(
                            [source, name, shownAhead = !gWaitForSharp] {
                              Decoded decoded{DecodePng(source, name), {}};
                              if (!decoded.texture) decoded.error = SDL_GetError();
                              else if (shownAhead) decoded.texture->ReadShownAhead();  // for its upload in a window
                              return decoded;
                            },
                            &sprite->decodingJob_)
                            .share();
  } else {
    sprite->texture_ = DecodePng(source, name);
    if (!sprite->texture_) {
      Log::Error("cannot read picture " + name + ": " + SDL_GetError());
      return nullptr;
    }
    sprite->rect_ = {0, 0, float(sprite->texture_->width()), float(sprite->texture_->height())};
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = texture->name();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole);
}

void Sprite::ClearCache() { Cache().clear(); }

int Sprite::svgRasterizations() { return gSvgRasterizations; }

void Sprite::SetWaitForSharp(bool wait) { gWaitForSharp = wait; }
void Sprite::SetFirstDrawWaits(bool wait) {
  if (gFirstDrawWaits && !wait) gFirstDrawsFrom = std::chrono::steady_clock::now();
  gFirstDrawWaits = wait;
}
int Sprite::firstDrawsMissed() { return gFirstDrawsMissed; }
bool Sprite::waitsForSharp() { return gWaitForSharp; }

std::shared_ptr<Texture> Sprite::RasterAt(int width, int height) const {
  if (!svgSource_) return nullptr;
  return RasterizeSvg(svgSource_, std::clamp(width, 1, kMaxRasterSize), std::clamp(height, 1, kMaxRasterSize), name_);
}

bool Sprite::TakeDecoded(bool wait) const {
  if (decoding_.valid() && (wait || IsReady(decoding_))) {
    const Decoded& decoded = decoding_.get();
    texture_ = decoded.texture;
    if (!texture_) Log::Error("cannot read picture " + name_ + ": " + decoded.error);
    decoding_ = {};
  }
  return texture_ != nullptr;
}

void Sprite::Adopt(bool wait) const {
  if (!pending_.valid() || (!wait && !IsReady(pending_))) return;
  std::shared_ptr<Texture> done;
  if (pendingTaken_->exchange(true)) {
    done = pending_.get();
  } else {  // still queued behind other work: do it here rather than wait for the queue
    const int height = std::max(1, static_cast<int>(std::lround(pendingWidth_ * rect_.height / rect_.width)));
    done = RasterizeSvg(svgSource_, pendingWidth_, height, name_);
  }
  pending_ = {};
  pendingWidth_ = 0;
  if (!done) Log::Error("cannot rasterise " + name_ + ": " + SDL_GetError());
  else if (!raster_ || done->width() > raster_->width()) raster_ = std::move(done);
}

void Sprite::Prepare(float drawnWidth) const {
  if (!isVector()) {  // decoded already: it only waits for its upload
    if (!mask_) gPreparing.push_back(weak_from_this());
    return;
  }
  const int width = RasterStep(drawnWidth);
  if ((raster_ && raster_->width() >= width) || pendingWidth_ >= width) return;
  const int height = std::max(1, static_cast<int>(std::lround(width * rect_.height / rect_.width)));
  pendingTaken_ = std::make_shared<std::atomic<bool>>(false);
  pending_ = BackgroundWork::Run(
      [taken = pendingTaken_, source = svgSource_, width, height, name = name_, shownAhead = !gWaitForSharp] {
        if (taken->exchange(true)) return std::shared_ptr<Texture>();
        std::shared_ptr<Texture> made = RasterizeSvg(source, width, height, name);
        if (made && shownAhead) made->ReadShownAhead();  // for its upload in a window
        return made;
      },
      &pendingJob_);
  pendingWidth_ = width;
  gPreparing.push_back(weak_from_this());
}

namespace {
std::shared_ptr<const std::vector<Vec2>> ReadOutline(const std::shared_ptr<const std::string>& source) {
  if (source)
    if (auto polygon = ReadSvgPolygon(*source))
      if (auto triangles = Triangulate(std::move(*polygon)); !triangles.empty())
        return std::make_shared<const std::vector<Vec2>>(std::move(triangles));
  return nullptr;
}
}  // namespace

std::shared_ptr<const std::vector<Vec2>> Sprite::Outline() const {
  if (!outline_) {
    // Needed before a worker got to it: read here rather than wait behind the queue.
    const bool here = !outlining_.valid() || (!IsReady(outlining_) && !outliningTaken_->exchange(true));
    outline_ = here ? ReadOutline(svgSource_) : outlining_.get();
  }
  outlining_ = {};
  return *outline_;
}

void Sprite::PrepareOutline(float rasterWidth) const {
  if (outline_ || !isVector()) {
    if (!Outline()) Prepare(rasterWidth);
    return;
  }
  outlineRasterWidth_ = std::max(outlineRasterWidth_, rasterWidth);
  if (outlining_.valid()) return;
  outliningTaken_ = std::make_shared<std::atomic<bool>>(false);
  uint64_t job = 0;
  outlining_ = BackgroundWork::Run(
                   [taken = outliningTaken_, source = svgSource_] {
                     return taken->exchange(true) ? nullptr : ReadOutline(source);
                   },
                   &job)
                   .share();
  BackgroundWork::Promote(job);  // small, and wanted by the first cut: ahead of the rasters
  gOutlining.push_back(weak_from_this());
}

int Sprite::preparedWidth() const {
  if (!isVector()) return texture_ || decoding_.valid() ? static_cast<int>(rect_.width) : 0;
  return std::max(raster_ ? raster_->width() : 0, pendingWidth_);
}

std::function<std::shared_ptr<Texture>()> Sprite::RasterJob(float width) const {
  if (!isVector()) {
    if (decoding_.valid()) return [decoding = decoding_] { return decoding.get().texture; };
    return [texture = texture_] { return texture; };
  }
  const int w = RasterStep(width);
  const int h = std::max(1, static_cast<int>(std::lround(w * rect_.height / rect_.width)));
  return [source = svgSource_, w, h, name = name_] { return RasterizeSvg(source, w, h, name); };
}

void Sprite::PrepareNew(float scale) {
  std::vector<std::weak_ptr<const Sprite>> made;
  made.swap(gMade);
  for (const auto& weak : made)
    if (auto sprite = weak.lock(); sprite && !sprite->mask_ && !sprite->offScreen_) sprite->Prepare(sprite->rect_.width * scale);
}

void Sprite::AdoptPrepared(const std::function<void(const std::shared_ptr<Texture>&)>& ready) {
  std::vector<std::shared_ptr<const Sprite>> unshaped;
  std::erase_if(gOutlining, [&](const std::weak_ptr<const Sprite>& weak) {
    auto sprite = weak.lock();
    if (!sprite || !sprite->outlining_.valid()) return true;
    if (!IsReady(sprite->outlining_)) return false;
    if (!sprite->Outline()) unshaped.push_back(std::move(sprite));
    return true;
  });
  for (const auto& sprite : unshaped) sprite->Prepare(sprite->outlineRasterWidth_);
  std::erase_if(gPreparing, [&](const std::weak_ptr<const Sprite>& weak) {
    auto sprite = weak.lock();
    if (sprite && !sprite->isVector()) {
      if (!sprite->TakeDecoded(false)) return !sprite->decoding_.valid();  // kept while it decodes
      if (ready) ready(sprite->texture_);
      return true;
    }
    if (!sprite || !sprite->pending_.valid()) return true;
    if (!IsReady(sprite->pending_)) return false;
    sprite->Adopt(false);
    if (sprite->raster_ && ready) ready(sprite->raster_);
    return true;
  });
}

float Sprite::WantedWidth(float drawnWidth, float drawnHeight) const {
  return rect_.width * std::max(std::abs(drawnWidth) / rect_.width, std::abs(drawnHeight) / rect_.height);
}

SpriteImage Sprite::ImageFor(float drawnWidth, float drawnHeight) const {
  if (!isVector()) {
    if (!TakeDecoded(gFirstDrawWaits)) {
      if (decoding_.valid()) {  // on its way: the window keeps its last frame, and it goes first
        BackgroundWork::Promote(decodingJob_);
        ++gFirstDrawsMissed;
      }
      return {};
    }
    const float w = float(texture_->width()), h = float(texture_->height());
    return {texture_, {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h}};
  }
  const float wanted = WantedWidth(drawnWidth, drawnHeight);
  Adopt(!raster_ && gFirstDrawWaits);  // the first draw has nothing else to show
  if (!raster_ && !gFirstDrawWaits) {
    // One still queued behind the workers' other jobs is made here while the frame has time.
    using Clock = std::chrono::steady_clock;
    const float pixels = float(pendingWidth_) * float(pendingWidth_) * rect_.height / rect_.width;
    if (pending_.valid() && !pendingTaken_->load() && pixels <= kMostPixelsHere &&
        Clock::now() - gFirstDrawsFrom < kFirstDrawsHere)
      Adopt(true);
    // Taken here, not through AdoptPrepared: the frame may not be drawn, so it is handed on.
    if (raster_) RenderDevice::UploadAhead(raster_);
    if (!raster_) {
      Prepare(wanted);
      // The frame is held for it: it goes ahead of pictures nothing waits for yet.
      if (pending_.valid() && !pendingTaken_->load()) BackgroundWork::Promote(pendingJob_);
      ++gFirstDrawsMissed;
      return {};
    }
  }
  if (raster_ && raster_->width() + 0.01f >= wanted) return {raster_, {0, 0, 1, 1}};
  // Drawn larger than ever: a size a quarter up, so a growing tween asks only now and then.
  const float larger = std::max(wanted, raster_ ? raster_->width() * 1.25f : 0.0f);
  if (raster_ && !gWaitForSharp) {
    Prepare(larger);
    return {raster_, {0, 0, 1, 1}};
  }
  Prepare(larger);
  Adopt(true);
  if (!raster_) return {};
  return {raster_, {0, 0, 1, 1}};
}

Json Codec<Ref<Sprite>>::Write(const Ref<Sprite>& v, RefWriter& refs) {
  const Sprite* s = v.Get();
  return s ? refs.Asset(typeid(Sprite), v.Alive(), s->name()) : Json(nullptr);
}

void Codec<Ref<Sprite>>::Read(Ref<Sprite>& v, const Json& j, RefReader& refs) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    v = nullptr;
    return;
  }
  const std::string name = j.get<std::string>();
  // Inside a bundle, a name means that bundle's picture first.
  if (auto own = std::static_pointer_cast<Sprite>(refs.Asset(typeid(Sprite), name))) v = Ref<Sprite>(own);
  else v = Ref<Sprite>(Sprite::Load(name));
}

}  // namespace platform
