#pragma once
// A picture: RGBA pixels kept on the CPU (masks, read-back, tests) and uploaded to each
// SDL_Renderer that draws it on first use. Pixels never change after creation, so one
// upload per renderer is all it takes. A picture that can be made again from its source
// (an SVG, a PNG's bytes) may drop its CPU copy once uploaded; a reader remakes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace platform {

struct Color;
struct ShownPart;

// An area in pixels or in normalized picture coordinates, origin top-left unless said.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
};

// One pixel, 8 bits a channel, straight (not premultiplied) alpha.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

// The pixels of a surface (any format; freed), row-major; empty when there is none.
std::vector<Rgba> TakeSurfacePixels(SDL_Surface* surface, int* width, int* height);

class Texture {
 public:
  // How to make the pixels again from their source (same size; on any thread).
  using Remake = std::function<std::vector<Rgba>()>;

  // Takes the surface (any format; converted to RGBA32). nullptr when there is none.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // `pixels` is row-major, width * height entries.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<Rgba> pixels, std::string name = {});
  static std::shared_ptr<Texture> Solid(int width, int height, Rgba colour, std::string name = {});

  // A region of a picture with its alpha multiplied by a mask's, stretched over it. A device
  // that draws into pictures makes it there from the two it holds, uploading nothing; any
  // other reader gets the pixels from the remake.
  struct MaskedCut {
    std::shared_ptr<Texture> source;
    int x = 0, y = 0;  // the region's top-left in the source, in pixels (its size is the cut's)
    std::shared_ptr<Texture> mask;
    Rect maskUv{0, 0, 1, 1};
    // A mask that is one filled polygon comes as its triangles over the cut (0..1, three
    // corners each) instead: the device draws those triangles of the region, holding no
    // picture of the mask or of the cut.
    std::shared_ptr<const std::vector<Vec2>> shape;
  };
  // `remake` makes the same pixels on the CPU (on any thread); none are made until read.
  static std::shared_ptr<Texture> Cut(int width, int height, MaskedCut cut, Remake remake, std::string name = {});
  // How this picture is cut from others (nullptr for pixels of its own).
  const MaskedCut* cut() const { return cut_.get(); }
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Unique for the process, so caches can key on it without fearing address reuse.
  uint64_t id() const { return id_; }

  // The reads below are for the main thread: a dropped copy is made again and kept.
  Rgba GetPixel(int x, int y) const;  // clamped to the edges
  // Bilinear sample at normalized coordinates (0,0 top-left .. 1,1 bottom-right).
  Rgba Sample(float u, float v) const;
  const std::vector<Rgba>& pixels() const;
  // The pixels for any thread, held as long as the reader holds them; a dropped copy is
  // made again for this reader alone, so a worker's read keeps nothing.
  std::shared_ptr<const std::vector<Rgba>> SharedPixels() const;

  // Only a picture with a remake can drop its CPU copy.
  void SetRemake(Remake remake);
  // Lets go of the CPU copy (and frees its surface) when it can be made again; main thread
  // only. A window's devices call it once their GPU copy is made. Returns what it let go
  // (nullptr for nothing), so the caller may free it where it likes.
  std::shared_ptr<const std::vector<Rgba>> DropPixels();
  // Where the picture shows (ShownRows.h), read by the thread making it for a window so that
  // its upload need not scan the pixels on the main thread; before it is handed on.
  void ReadShownAhead();
  // That read, taken by the first upload (read now when there was none ahead); main thread.
  ShownPart TakeShown();
  bool holdsPixels() const { return pixels_ != nullptr; }
  // Every pixel fully covers: drawn untinted, it needs no blending.
  bool opaque() const { return opaque_; }
  // A surface viewing the pixels (owned by the texture; do not free or modify).
  SDL_Surface* surface() const;

  // Encodes the pixels as a PNG file; false with a reason on failure.
  bool SavePng(const std::string& file, std::string* error) const;

 private:
  Texture() = default;
  std::shared_ptr<const std::vector<Rgba>> MadeAgain() const;
  int width_ = 0, height_ = 0;
  std::string name_;
  uint64_t id_ = 0;
  // Written on the main thread alone, under the lock, so the main thread reads it freely.
  mutable std::shared_ptr<const std::vector<Rgba>> pixels_;
  mutable std::mutex mutex_;
  Remake remake_;
  std::unique_ptr<const MaskedCut> cut_;
  bool opaque_ = false;
  mutable SDL_Surface* surface_ = nullptr;
  std::unique_ptr<ShownPart> shownAhead_;  // guarded by mutex_
};

}  // namespace platform
