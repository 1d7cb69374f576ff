#pragma once
// A window's GL renderer (Mesa's, through SDL's off-screen video driver: no display needed)
// for tests of what a GPU device does.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace render_test {

using namespace platform;

// A window's GL renderer with no window shown, or a reason why there is none.
class OffscreenGl {
 public:
  OffscreenGl() {
    hadVideo_ = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // Without SDL's shader set, as the window opens its renderer.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    if (SDL_VideoInit("offscreen") == 0)
      window_ = SDL_CreateWindow("cut", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_) device_ = std::make_unique<RenderDevice>(renderer_);
    else why_ = std::string("no GL renderer off-screen: ") + SDL_GetError();
  }
  ~OffscreenGl() {
    device_.reset();
    if (drawnOn_) SDL_DestroyTexture(drawnOn_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_VideoQuit();
    SDL_ResetHint(SDL_HINT_RENDER_OPENGL_SHADERS);
    if (hadVideo_) SDL_VideoInit(nullptr);
  }
  RenderDevice* device() { return device_.get(); }
  SDL_Renderer* renderer() { return renderer_; }
  const std::string& why() const { return why_; }

  // The pixels of a picture the renderer holds.
  std::vector<Rgba> Read(SDL_Texture* texture, int width, int height) {
    std::vector<Rgba> pixels(static_cast<size_t>(width) * height);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    return pixels;
  }

  // The pixels of `list` drawn on a clear width x height picture, and in `filled` the
  // pixels the device counted. Every call draws on one picture made at the first.
  std::vector<Rgba> Drawn(const DrawList& list, int width, int height, uint64_t* filled) {
    if (!drawnOn_) drawnOn_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(renderer_, drawnOn_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const uint64_t before = RenderDevice::pixelsFilled();
    device_->Draw(list);
    *filled = RenderDevice::pixelsFilled() - before;
    return Read(drawnOn_, width, height);
  }

 private:
  bool hadVideo_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  SDL_Texture* drawnOn_ = nullptr;
  std::string why_;
};

}  // namespace render_test
