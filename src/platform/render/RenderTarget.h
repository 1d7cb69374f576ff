#pragma once
// An off-screen picture to draw into, with pixel read-back and PNG encoding. It draws
// through SDL's software renderer on its own surface, so it works with no display at all.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTarget {
 public:
  // nullptr (with a reason) when SDL cannot make the surface or renderer.
  static std::unique_ptr<RenderTarget> Create(int width, int height, std::string* error = nullptr);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  RenderDevice& device() { return *device_; }

  // A copy of what has been drawn so far.
  std::shared_ptr<Texture> ReadPixels() const;
  bool SavePng(const std::filesystem::path& file, std::string* error) const;

 private:
  RenderTarget() = default;
  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace platform
