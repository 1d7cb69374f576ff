#pragma once
// Draws the desktop plug-in's card (an ad, a purchase question) over the game's frame and
// finds the button under a click. Sizes follow the window's game screen.
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/PluginOverlay.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace app {

class PluginOverlayView {
 public:
  // Draws on `renderer` (not owned; outlive this).
  explicit PluginOverlayView(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PluginOverlayView() { Forget(); }
  PluginOverlayView(const PluginOverlayView&) = delete;
  PluginOverlayView& operator=(const PluginOverlayView&) = delete;

  // A card's texts stay the same frame after frame: each is rasterised and uploaded once and
  // kept while drawn. (Made and freed every frame, each text had the GL driver finish the
  // frame drawn so far first.)
  void Draw(const platform::PluginOverlay& overlay);
  // Frees the texts' pictures: the card is gone.
  void Forget();
  // How many texts' pictures are kept.
  size_t textsHeld() const { return texts_.size(); }

  // `x`, `y` in the renderer's logical pixels.
  static std::optional<std::string> ButtonAt(SDL_Renderer* renderer, const platform::PluginOverlay& overlay, int x,
                                             int y);

 private:
  struct Text {
    std::string text;
    int pixelSize = 0;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool drawn = false;  // in the current Draw
  };
  void DrawText(const std::string& text, int pixelSize, int centreX, int centreY);

  SDL_Renderer* renderer_;
  std::vector<Text> texts_;
};

}  // namespace app
