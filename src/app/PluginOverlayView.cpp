#include "app/PluginOverlayView.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/RenderDevice.h"

namespace app {

namespace {
struct Layout {
  int width = 0, height = 0;
  std::vector<SDL_Rect> buttons;
};

Layout LayoutOf(SDL_Renderer* renderer, const platform::PluginOverlay& overlay) {
  Layout l;
  SDL_RenderGetLogicalSize(renderer, &l.width, &l.height);
  if (l.width == 0) SDL_GetRendererOutputSize(renderer, &l.width, &l.height);
  const int w = l.width * 3 / 10, h = l.height * 7 / 100, gap = l.width / 20;
  const int count = static_cast<int>(overlay.buttons.size());
  int x = (l.width - count * w - (count - 1) * gap) / 2;
  for (int i = 0; i < count; ++i, x += w + gap) l.buttons.push_back({x, l.height * 65 / 100, w, h});
  return l;
}

void DrawText(SDL_Renderer* renderer, const std::string& text, int pixelSize, int centreX, int centreY) {
  auto font = platform::Font::Default();
  TTF_Font* face = font ? font->Face(pixelSize, platform::FontStyle::Normal) : nullptr;
  if (!face || text.empty()) return;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return;
  if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface)) {
    platform::RenderDevice::MendTexturing(renderer);
    const SDL_Rect at{centreX - surface->w / 2, centreY - surface->h / 2, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_DestroyTexture(texture);
    platform::RenderDevice::MendTexturing(renderer);
  }
  SDL_FreeSurface(surface);
}
}  // namespace

void PluginOverlayView::Draw(SDL_Renderer* renderer, const platform::PluginOverlay& overlay) {
  const Layout l = LayoutOf(renderer, overlay);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 10, 12, 30, 235);
  const SDL_Rect screen{0, 0, l.width, l.height};
  SDL_RenderFillRect(renderer, &screen);
  DrawText(renderer, overlay.title, l.height / 20, l.width / 2, l.height * 30 / 100);
  DrawText(renderer, overlay.message, l.height / 40, l.width / 2, l.height * 38 / 100);
  if (overlay.progress >= 0) {
    const SDL_Rect track{l.width * 15 / 100, l.height / 2, l.width * 70 / 100, l.height / 80};
    SDL_Rect done = track;
    done.w = static_cast<int>(track.w * std::min(1.0, overlay.progress));
    SDL_SetRenderDrawColor(renderer, 60, 66, 110, 255);
    SDL_RenderFillRect(renderer, &track);
    SDL_SetRenderDrawColor(renderer, 250, 196, 60, 255);
    SDL_RenderFillRect(renderer, &done);
  }
  for (size_t i = 0; i < l.buttons.size(); ++i) {
    SDL_SetRenderDrawColor(renderer, 80, 140, 230, 255);
    SDL_RenderFillRect(renderer, &l.buttons[i]);
    DrawText(renderer, overlay.buttons[i], l.height / 36, l.buttons[i].x + l.buttons[i].w / 2,
             l.buttons[i].y + l.buttons[i].h / 2);
  }
}

std::optional<std::string> PluginOverlayView::ButtonAt(SDL_Renderer* renderer, const platform::PluginOverlay& overlay,
                                                       int x, int y) {
  const Layout l = LayoutOf(renderer, overlay);
  const SDL_Point p{x, y};
  for (size_t i = 0; i < l.buttons.size(); ++i)
    if (SDL_PointInRect(&p, &l.buttons[i])) return overlay.buttons[i];
  return std::nullopt;
}

}  // namespace app
