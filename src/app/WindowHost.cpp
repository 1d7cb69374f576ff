#include "app/WindowHost.h"

#include <SDL.h>

namespace app {

std::unique_ptr<WindowHost> WindowHost::Open(int width, int height, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->window_ = SDL_CreateWindow("Vexo Quorbit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!host->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!host->renderer_) host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!host->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Touch and mouse both drive the one pointer; SDL's synthetic mouse events for touches do that.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  return host;
}

WindowHost::~WindowHost() {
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
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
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

void WindowHost::Present() { SDL_RenderPresent(renderer_); }

}  // namespace app
