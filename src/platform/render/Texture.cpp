/*
 * Keeps a picture's pixels in memory, or a function that makes them again when they are asked for.
 * Pictures enter through the factory functions, which return null on bad input, and each gets its
 * own id. Pixels can be dropped to save memory and come back on the next read. The SDL surface is
 * only a view onto the pixels, so it has to go before they do.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/log/Log.h"
#include "platform/render/ShownRows.h"

namespace platform {

namespace {
uint64_t NextId() {
  // Atomic, so textures made on several threads get different ids. Counting starts at 1, so the
  // first id is not 0.
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

// Takes ownership of `surface` and frees it even when the conversion fails. The result is then
// empty, and width and height are left unwritten.
std::vector<Rgba> TakeSurfacePixels(SDL_Surface* surface, int* width, int* height) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  std::vector<Rgba> pixels(static_cast<size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because SDL may pad a row: pitch can be larger than the width times four
  // bytes.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * sizeof(Rgba));
  SDL_UnlockSurface(rgba);
  *width = rgba->w;
  *height = rgba->h;
  SDL_FreeSurface(rgba);
  return pixels;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  int w = 0, h = 0;
  std::vector<Rgba> pixels = TakeSurfacePixels(surface, &w, &h);
  if (pixels.empty()) return nullptr;
  return FromPixels(w, h, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<Rgba> pixels, std::string name) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->name_ = std::move(name);
  t->id_ = NextId();
  // Has to run before the pixels are moved away on the next line.
  t->opaque_ = std::all_of(pixels.begin(), pixels.end(), [](const Rgba& p) { return p.a == 255; });
  t->pixels_ = std::make_shared<const std::vector<Rgba>>(std::move(pixels));
  return t;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Rgba colour, std::string name) {
  if (width <= 0 || height <= 0) return nullptr;
  return FromPixels(width, height, std::vector<Rgba>(static_cast<size_t>(width) * height, colour), std::move(name));
}

// Starts without pixels; the first reader has them made through `remake`, which is why an empty
// one is refused. The cut needs a source and at least one of mask or shape.
std::shared_ptr<Texture> Texture::Cut(int width, int height, MaskedCut cut, Remake remake, std::string name) {
  if (width <= 0 || height <= 0 || !cut.source || !(cut.mask || cut.shape) || !remake) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->name_ = std::move(name);
  t->id_ = NextId();
  t->remake_ = std::move(remake);
  t->cut_ = std::make_unique<const MaskedCut>(std::move(cut));
  return t;
}

Texture::~Texture() {
  if (surface_) SDL_FreeSurface(surface_);
}

// Must stay set while the pixels are dropped, since MadeAgain calls it without a check.
void Texture::SetRemake(Remake remake) { remake_ = std::move(remake); }

// Gives the pixels to the caller, so the memory is freed when the last holder lets go. Returns
// null when there is nothing to drop or no way to make it again.
std::shared_ptr<const std::vector<Rgba>> Texture::DropPixels() {
  if (!remake_ || !pixels_) return nullptr;
  std::lock_guard lock(mutex_);
  // The surface points into these pixels and would dangle if it outlived them.
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return std::exchange(pixels_, nullptr);
}

void Texture::ReadShownAhead() {
  // Read before locking, so other threads are not held up by the work.
  auto shown = std::make_unique<ShownPart>(ReadShownPart(*this));
  std::lock_guard lock(mutex_);
  shownAhead_ = std::move(shown);
}

ShownPart Texture::TakeShown() {
  {
    std::lock_guard lock(mutex_);
    // What was read ahead serves one call; the exchange empties the slot, and the next call reads
    // afresh.
    if (shownAhead_) return std::move(*std::exchange(shownAhead_, nullptr));
  }
  return ReadShownPart(*this);
}

std::shared_ptr<const std::vector<Rgba>> Texture::MadeAgain() const {
  std::vector<Rgba> pixels = remake_();
  // The source made these very pixels once; should it fail now, a clear picture keeps
  // every reader in bounds.
  if (pixels.size() != static_cast<size_t>(width_) * height_) {
    Log::Error("cannot make picture " + name_ + " again");
    pixels.assign(static_cast<size_t>(width_) * height_, Rgba{});
  }
  return std::make_shared<const std::vector<Rgba>>(std::move(pixels));
}

// Keeps pixels that had to be made again, unlike SharedPixels. The reference is good only while
// they are held, so a caller that must outlast DropPixels should use SharedPixels.
const std::vector<Rgba>& Texture::pixels() const {
  if (!pixels_) {
    auto again = MadeAgain();
    std::lock_guard lock(mutex_);
    pixels_ = std::move(again);
  }
  return *pixels_;
}

// Pixels made here are not stored: they live as long as the caller's pointer, and another call
// makes them anew.
std::shared_ptr<const std::vector<Rgba>> Texture::SharedPixels() const {
  {
    std::lock_guard lock(mutex_);
    if (pixels_) return pixels_;
  }
  return MadeAgain();
}

Rgba Texture::GetPixel(int x, int y) const {
  // Coordinates outside the picture read the nearest edge pixel, which Sample relies on at the
  // borders.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels()[static_cast<size_t>(y) * width_ + x];
}

Rgba Texture::Sample(float u, float v) const {
  // Pixel centres sit at half steps, as GPUs sample.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  // In a picture 4 wide, u = 0.5 gives fx = 1.5: half of column 1 and half of column 2. At u = 0,
  // fx is -0.5, and floor gives column -1 with weight 0.5, where a plain cast would give 0 and a
  // negative weight.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const Rgba p[4] = {GetPixel(x0, y0), GetPixel(x0 + 1, y0), GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1)};
  auto mix = [&](uint8_t Rgba::*c) {
    const float top = p[0].*c + (p[1].*c - p[0].*c) * tx;
    const float bottom = p[2].*c + (p[3].*c - p[2].*c) * tx;
    return static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
  };
  return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
}

// Wraps the pixels without copying them and is made once, then reused. The texture owns it, so
// callers must not free it.
SDL_Surface* Texture::surface() const {
  if (!surface_)
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels().data()), width_, height_, 32,
                                                  width_ * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
  return surface_;
}

bool Texture::SavePng(const std::string& file, std::string* error) const {
  // Goes through pixels(), so a picture whose pixels were dropped is made again before it is
  // saved.
  SDL_Surface* s = surface();
  if (!s || IMG_SavePNG(s, file.c_str()) != 0) {
    if (error) *error = "cannot write " + file + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace platform
