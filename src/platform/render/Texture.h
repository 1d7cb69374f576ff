#pragma once
// A picture: RGBA pixels kept on the CPU (masks, read-back, tests) and uploaded to each
// SDL_Renderer that draws it on first use. Pixels never change after creation, so one
// upload per renderer is all it takes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

struct Color;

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

class Texture {
 public:
  // Takes the surface (any format; converted to RGBA32). nullptr when there is none.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // `pixels` is row-major, width * height entries.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<Rgba> pixels, std::string name = {});
  static std::shared_ptr<Texture> Solid(int width, int height, Rgba colour, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Unique for the process, so caches can key on it without fearing address reuse.
  uint64_t id() const { return id_; }

  Rgba GetPixel(int x, int y) const;  // clamped to the edges
  // Bilinear sample at normalized coordinates (0,0 top-left .. 1,1 bottom-right).
  Rgba Sample(float u, float v) const;
  const std::vector<Rgba>& pixels() const { return pixels_; }
  // Every pixel fully covers: drawn untinted, it needs no blending.
  bool opaque() const { return opaque_; }
  // A surface viewing the pixels (owned by the texture; do not free or modify).
  SDL_Surface* surface() const;

  // Encodes the pixels as a PNG file; false with a reason on failure.
  bool SavePng(const std::string& file, std::string* error) const;

 private:
  Texture() = default;
  int width_ = 0, height_ = 0;
  std::string name_;
  uint64_t id_ = 0;
  std::vector<Rgba> pixels_;
  bool opaque_ = false;
  mutable SDL_Surface* surface_ = nullptr;
};

}  // namespace platform
