// A frame's clear is left out only where the first thing drawn paints over all of it (a
// backdrop): the frame looks the same, one screen of fill less.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/render/FramePlan.h"
#include "platform/render/RenderTarget.h"

namespace {

using namespace platform;

constexpr int kSize = 40;
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Each pixel, as a device drawing on `surface` left it.
std::vector<Rgba> PixelsOf(SDL_Surface* surface) {
  std::vector<Rgba> out(static_cast<size_t>(surface->w) * surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.data(), surface->w * 4);
  return out;
}

// A frame plan cleared black under one pass, drawn over a screen left red by the last frame.
struct Frame {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  RenderDevice device;
  FramePlan plan;
  // A screen of width x height; with a logical size, the game's screen in it at that size.
  Frame(int width, int height, int logicalWidth = 0, int logicalHeight = 0)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        device(renderer) {
    if (logicalWidth) SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    plan.AddClear({0, 0, 0, 1}, std::nullopt);
  }
  ~Frame() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The pixels the plan fills, drawing it.
  uint64_t Draw() {
    const uint64_t before = RenderDevice::pixelsFilled();
    plan.DrawOn(device);
    SDL_RenderPresent(renderer);
    return RenderDevice::pixelsFilled() - before;
  }
};

// Corners in order top-left, top-right, bottom-right, bottom-left.
void AddPicture(DrawList& list, std::shared_ptr<Texture> picture, const Vec2 (&corners)[4], Color tint = {1, 1, 1, 1},
                std::optional<ClipRect> clip = std::nullopt) {
  list.AddQuad(SpriteImage{std::move(picture)}, corners, tint, {}, clip);
}

TEST(HiddenClearTest, TheClearIsLeftOutOnlyUnderWhatPaintsAllOfIt) {
  const auto opaque = Texture::Solid(4, 4, kBlue);
  const auto seeThrough = Texture::Solid(4, 4, {0, 0, 255, 128});
  const Vec2 whole[4] = {{0, 0}, {kSize, 0}, {kSize, kSize}, {0, kSize}};
  const Vec2 larger[4] = {{-6, -3}, {kSize + 5, -3}, {kSize + 5, kSize + 8}, {-6, kSize + 8}};
  // A square turned by 45 degrees around the screen's centre, its sides 60 px: it holds the screen.
  const Vec2 turned[4] = {{20, -22.5f}, {62.5f, 20}, {20, 62.5f}, {-22.5f, 20}};
  const Vec2 smaller[4] = {{0, 0}, {kSize, 0}, {kSize, kSize - 1}, {0, kSize - 1}};
  const Vec2 bent[4] = {{0, 0}, {kSize, 0}, {20, 20}, {0, kSize}};  // holds the corners, not the middle
  struct Case {
    const char* what;
    std::function<void(DrawList&)> first;
    bool clearLeftOut;
  };
  const std::vector<Case> cases = {
      {"an opaque picture on the whole screen", [&](DrawList& l) { AddPicture(l, opaque, whole); }, true},
      {"an opaque picture larger than the screen", [&](DrawList& l) { AddPicture(l, opaque, larger); }, true},
      {"an opaque picture turned, holding the screen", [&](DrawList& l) { AddPicture(l, opaque, turned); }, true},
      {"an opaque solid colour", [&](DrawList& l) { l.AddSolidQuad({0, 0, kSize, kSize}, {0, 0, 1, 1}, {}); }, true},
      {"a picture a row short", [&](DrawList& l) { AddPicture(l, opaque, smaller); }, false},
      {"a quad bent inwards", [&](DrawList& l) { AddPicture(l, opaque, bent); }, false},
      {"a see-through picture", [&](DrawList& l) { AddPicture(l, seeThrough, whole); }, false},
      {"an opaque picture faded", [&](DrawList& l) { AddPicture(l, opaque, whole, {1, 1, 1, 0.5f}); }, false},
      {"an opaque picture clipped",
       [&](DrawList& l) { AddPicture(l, opaque, whole, {1, 1, 1, 1}, ClipRect{0, 0, kSize, 20}); }, false},
  };
  const uint64_t screen = uint64_t(kSize) * kSize;
  for (const Case& c : cases) {
    Frame frame(kSize, kSize);
    DrawList& pass = frame.plan.AddPass(std::nullopt);
    c.first(pass);
    pass.AddSolidQuad({10, 10, 4, 4}, {0, 1, 0, 1}, {});  // something after it
    const uint64_t before = RenderDevice::pixelsFilled();
    frame.device.Draw(pass);
    const uint64_t passOnly = RenderDevice::pixelsFilled() - before;
    SDL_FillRect(frame.surface, nullptr, SDL_MapRGB(frame.surface->format, 255, 0, 0));
    const uint64_t filled = frame.Draw();
    EXPECT_EQ(filled - passOnly, c.clearLeftOut ? 0 : screen) << c.what;
    // Nothing drawn here has red in it.
    for (const Rgba& p : PixelsOf(frame.surface))
      if (p.r != 0) {
        ADD_FAILURE() << c.what << ": the last frame shows through";
        break;
      }
  }
}

TEST(HiddenClearTest, BarsBesideTheGamesScreenAreStillCleared) {
  // A 60 x 40 window showing a 40 x 40 screen: 10 px of bar each side.
  Frame frame(60, 40, kSize, kSize);
  const Vec2 whole[4] = {{0, 0}, {kSize, 0}, {kSize, kSize}, {0, kSize}};
  AddPicture(frame.plan.AddPass(std::nullopt), Texture::Solid(4, 4, kBlue), whole);
  frame.Draw();
  const std::vector<Rgba> pixels = PixelsOf(frame.surface);
  EXPECT_EQ(pixels[20 * 60 + 2], (Rgba{0, 0, 0, 255})) << "the left bar is cleared black";
  EXPECT_EQ(pixels[20 * 60 + 30], kBlue);
}

TEST(HiddenClearTest, AnAreaRedrawnUnderTheBackdropLooksAsTheWholeFrame) {
  // Redrawn only where it changed, the backdrop still paints that area: no clear there.
  Frame frame(kSize, kSize);
  const Vec2 whole[4] = {{0, 0}, {kSize, 0}, {kSize, kSize}, {0, kSize}};
  AddPicture(frame.plan.AddPass(std::nullopt), Texture::Solid(4, 4, kBlue), whole);
  const uint64_t before = RenderDevice::pixelsFilled();
  frame.plan.DrawOn(frame.device, ClipRect{5, 5, 10, 10});
  EXPECT_EQ(RenderDevice::pixelsFilled() - before, 100u);
  SDL_RenderPresent(frame.renderer);
  const std::vector<Rgba> pixels = PixelsOf(frame.surface);
  EXPECT_EQ(pixels[10 * kSize + 10], kBlue);
  EXPECT_EQ(pixels[30 * kSize + 30], kRed) << "outside the area the last frame stays";
}

}  // namespace
