/*
 * Paints a card over the frame: a dark veil, title, message, progress bar and buttons. Draw and
 * ButtonAt both take the button places from LayoutOf, so a click is tested against the rectangles
 * as they are painted. Texts go through a cache of textures: Draw clears the marks, DrawText marks
 * what it uses or adds, and Draw then frees whatever stayed unmarked. After textures are made or
 * destroyed, MendTexturing is called on the renderer.
 */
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

// Without a logical size SDL reports 0, and the output size is used. The buttons are centred as
// one row: at a width of 1000, two of 300 with a gap of 50 start at x = (1000 - 600 - 50) / 2 =
// 175 and at 525; three fill the width exactly.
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

}  // namespace

void PluginOverlayView::DrawText(const std::string& text, int pixelSize, int centreX, int centreY) {
  if (text.empty()) return;
  auto held = std::find_if(texts_.begin(), texts_.end(),
                           [&](const Text& t) { return t.text == text && t.pixelSize == pixelSize; });
  if (held == texts_.end()) {
    auto font = platform::Font::Default();
    TTF_Font* face = font ? font->Face(pixelSize, platform::FontStyle::Normal) : nullptr;
    SDL_Surface* surface = face ? TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // A text that can't be made is not cached, so the next Draw tries again.
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    platform::RenderDevice::MendTexturing(renderer_);
    const int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return;
    held = texts_.insert(texts_.end(), Text{text, pixelSize, texture, width, height});
  }
  held->drawn = true;
  const SDL_Rect at{centreX - held->width / 2, centreY - held->height / 2, held->width, held->height};
  SDL_RenderCopy(renderer_, held->texture, nullptr, &at);
}

void PluginOverlayView::Forget() {
  // With nothing held there is nothing to mend, which keeps a call on every frame cheap.
  if (texts_.empty()) return;
  for (const Text& t : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
  platform::RenderDevice::MendTexturing(renderer_);
}

void PluginOverlayView::Draw(const platform::PluginOverlay& overlay) {
  SDL_Renderer* renderer = renderer_;
  for (Text& t : texts_) t.drawn = false;
  const Layout l = LayoutOf(renderer, overlay);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 10, 12, 30, 235);
  const SDL_Rect screen{0, 0, l.width, l.height};
  SDL_RenderFillRect(renderer, &screen);
  DrawText(overlay.title, l.height / 20, l.width / 2, l.height * 30 / 100);
  DrawText(overlay.message, l.height / 40, l.width / 2, l.height * 38 / 100);
  // A negative progress means no bar; above 1 the bar stays full.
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
    DrawText(overlay.buttons[i], l.height / 36, l.buttons[i].x + l.buttons[i].w / 2,
             l.buttons[i].y + l.buttons[i].h / 2);
  }
  // A text no longer on the card (another card) goes.
  const auto gone = std::partition(texts_.begin(), texts_.end(), [](const Text& t) { return t.drawn; });
  // std::partition keeps the unmarked entries whole behind `gone`, so their textures can still be
  // destroyed before the erase, which frees no texture itself.
  if (gone == texts_.end()) return;
  for (auto t = gone; t != texts_.end(); ++t) SDL_DestroyTexture(t->texture);
  texts_.erase(gone, texts_.end());
  platform::RenderDevice::MendTexturing(renderer_);
}

// Answers with the button's label, not its index, so of two buttons with one label the caller
// can't tell which was hit.
std::optional<std::string> PluginOverlayView::ButtonAt(SDL_Renderer* renderer, const platform::PluginOverlay& overlay,
                                                       int x, int y) {
  const Layout l = LayoutOf(renderer, overlay);
  const SDL_Point p{x, y};
  for (size_t i = 0; i < l.buttons.size(); ++i)
    if (SDL_PointInRect(&p, &l.buttons[i])) return overlay.buttons[i];
  return std::nullopt;
}

}  // namespace app
