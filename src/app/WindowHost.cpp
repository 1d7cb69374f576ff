#include "app/WindowHost.h"

#include <SDL.h>

#include <string>

#include "app/CopyingSwaps.h"
#include "app/PluginOverlayView.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/log/Log.h"

namespace app {

bool WindowHost::StartVideo(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // With no display SDL falls back to drivers that draw nowhere; a player would get an
  // invisible window. Only someone who asked for such a driver by name gets one.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
    if (error) *error = "video driver \"" + driver + "\" draws nowhere";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

std::unique_ptr<WindowHost> WindowHost::Open(int width, int height, std::string* error) {
  std::unique_ptr<WindowHost> host(new WindowHost());
  const char* visualBefore = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  const bool chosenBefore = visualBefore && *visualBefore;
  const std::shared_ptr<void> search = PreferCopyingSwaps();
  // OpenGL loaded up front (the search kept its driver loaded): a window made for OpenGL is
  // not made again by the renderer.
  const bool gl = SDL_GL_LoadLibrary(nullptr) == 0;
  // SDL's GL renderer compiles its whole shader set when it opens (video formats included),
  // about 20 MB of Mesa's heap; the fixed-function path draws the same pictures and is made
  // per drawing state as first used.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "0", SDL_HINT_DEFAULT);
  auto create = [&] {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (gl) host->window_ = SDL_CreateWindow("Vexo Quorbit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                             height, flags | SDL_WINDOW_OPENGL);
    if (!host->window_)  // drawn by the software renderer
      host->window_ = SDL_CreateWindow("Vexo Quorbit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    host->renderer_ = host->window_ ? SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  };
  create();
  if (!host->renderer_ && !chosenBefore && SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID)) {
    // The copying visual did not take: the window SDL would have made instead.
    if (host->window_) SDL_DestroyWindow(host->window_);
    host->window_ = nullptr;
    SDL_ResetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
    create();
  }
  if (gl) SDL_GL_UnloadLibrary();  // the window holds it now
  if (!host->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (host->renderer_) host->keepsFrame_ = SwapsByCopying(host->window_, host->renderer_);
  if (host->keepsFrame_) platform::Log::Info("window: the back buffer is kept, frames are drawn where they change");
  if (!host->renderer_) host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!host->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  host->overlayView_ = std::make_unique<PluginOverlayView>(host->renderer_);
  // Touch and mouse both drive the one pointer; SDL's synthetic mouse events for touches do that.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  return host;
}

WindowHost::~WindowHost() {
  overlayView_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::PumpEvents(platform::InputState& state) {
  // With the game's screen scaled into the window, SDL reports the mouse in screen pixels.
  int h = 0;
  SDL_RenderGetLogicalSize(renderer_, nullptr, &h);
  if (h == 0) SDL_GetWindowSize(window_, nullptr, &h);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // An ad or a purchase card covers the game: its clicks are the card's.
    if (auto overlay = plugin_ ? plugin_->Overlay() : std::nullopt; overlay && e.type != SDL_QUIT) {
      if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
        if (auto button = PluginOverlayView::ButtonAt(renderer_, *overlay, e.button.x, e.button.y))
          plugin_->Press(*button);
      continue;
    }
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          exposed_ = true;
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
          state.backDown = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          state.pointerDown = state.pointerHeld = true;
          state.pointerScreen = {float(e.button.x), float(h - e.button.y)};
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          state.pointerUp = true;
          state.pointerHeld = false;
          state.pointerScreen = {float(e.button.x), float(h - e.button.y)};
        }
        break;
      case SDL_MOUSEMOTION:
        state.pointerScreen = {float(e.motion.x), float(h - e.motion.y)};
        break;
      default:
        break;
    }
  }
  return !closed_;
}

bool WindowHost::NeedsRedraw() const { return exposed_ || overlayShown_ || (plugin_ && plugin_->Overlay()); }

void WindowHost::Present() {
  overlayShown_ = false;
  if (plugin_) {
    if (auto overlay = plugin_->Overlay()) {
      overlayView_->Draw(*overlay);
      overlayShown_ = true;
    }
  }
  if (!overlayShown_ && overlayView_) overlayView_->Forget();
  exposed_ = false;
  SDL_RenderPresent(renderer_);
}

void WindowHost::Shake() {
  if (!plugin_) return;
  const double secondsLeft = plugin_->ShakeSecondsLeft();
  // A vibration on the desktop: the window jitters a few pixels, then goes back.
  if (secondsLeft > 0) {
    if (!shaking_) SDL_GetWindowPosition(window_, &restX_, &restY_);
    shaking_ = true;
    const int offset = (SDL_GetTicks() / 30) % 2 ? 6 : -6;
    SDL_SetWindowPosition(window_, restX_ + offset, restY_);
  } else if (shaking_) {
    shaking_ = false;
    SDL_SetWindowPosition(window_, restX_, restY_);
  }
}

}  // namespace app
