#pragma once
// Draws the desktop plug-in's card (an ad, a purchase question) over the game's frame and
// finds the button under a click. Sizes follow the window's game screen.
#include <optional>
#include <string>

#include "platform/bridge/PluginOverlay.h"

struct SDL_Renderer;

namespace app {

struct PluginOverlayView {
  static void Draw(SDL_Renderer* renderer, const platform::PluginOverlay& overlay);
  // `x`, `y` in the renderer's logical pixels.
  static std::optional<std::string> ButtonAt(SDL_Renderer* renderer, const platform::PluginOverlay& overlay, int x,
                                             int y);
};

}  // namespace app
