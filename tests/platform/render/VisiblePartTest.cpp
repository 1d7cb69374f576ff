// On a GPU a quad of a picture with clear margins is drawn clipped to where the part that
// shows lands: the same pixels, fewer filled.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "OffscreenGl.h"
#include "platform/render/DrawList.h"

namespace render_test {

namespace {

constexpr int kSize = 64;

// A 15 x 15 picture clear but for a 6 x 4 block of changing colours off its centre. Its odd
// size keeps the edges between its pixels off the screen pixels' centres, where a sample
// may fall either side.
std::shared_ptr<Texture> Block() {
  std::vector<Rgba> pixels(15 * 15);
  for (int y = 3; y < 7; ++y)
    for (int x = 5; x < 11; ++x)
      pixels[size_t(y) * 15 + x] = {uint8_t(x * 20), uint8_t(y * 30), 90, uint8_t(150 + x * 5)};
  return Texture::FromPixels(15, 15, std::move(pixels), "block");
}

// The same quad as AddQuad draws it, as two items of a triangle each: not taken for a quad,
// so drawn unclipped.
void AddWhole(DrawList& list, const SpriteImage& image, const Vec2 (&corners)[4],
              std::optional<ClipRect> clip = std::nullopt) {
  Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  SnapUpright(c);
  const SDL_Color white{255, 255, 255, 255};
  const Rect& uv = image.uv;
  const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, white, {uv.x, uv.y}},
                           {{c[1].x, c[1].y}, white, {uv.x + uv.width, uv.y}},
                           {{c[2].x, c[2].y}, white, {uv.x + uv.width, uv.y + uv.height}},
                           {{c[3].x, c[3].y}, white, {uv.x, uv.y + uv.height}}};
  const int first[3] = {0, 1, 2}, second[3] = {0, 2, 3};
  list.AddTriangles(image.texture, {}, v, first, clip);
  list.AddTriangles(image.texture, {}, v, second, clip);
}

// A 31 x 31 ring, clear at its middle and corners, its alpha and colour changing round it.
std::shared_ptr<Texture> Ring() {
  std::vector<Rgba> pixels(31 * 31);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x)
      if (const float r = std::hypot(float(x) - 15, float(y) - 15); r > 8 && r < 15)
        pixels[size_t(y) * 31 + x] = {uint8_t(x * 8), uint8_t(y * 8), 200, uint8_t(60 + x * 6)};
  return Texture::FromPixels(31, 31, std::move(pixels), "ring");
}

}  // namespace

TEST(VisiblePartTest, ARingIsDrawnInBandsOfWhereItsRowsShowWithTheSamePixels) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  const auto ring = Ring();
  struct Case {
    const char* what;
    Rect uv;
    Vec2 corners[4];
    std::optional<ClipRect> clip;
    bool fillsLess;  // a quad smaller than a band is drawn in one
  };
  const std::vector<Case> cases = {
      {"scaled up", {0, 0, 1, 1}, {{1.5f, 0.5f}, {950, 0.5f}, {950, 949.5f}, {1.5f, 949.5f}}, {}, true},
      {"mirrored both ways", {1, 1, -1, -1}, {{15, 25}, {900, 25}, {900, 925}, {15, 925}}, {}, true},
      {"scaled down", {0, 0, 1, 1}, {{40, 40}, {63.5f, 40}, {63.5f, 63.5f}, {40, 63.5f}}, {}, false},
      {"partly off the screen", {0, 0, 1, 1}, {{-350, 500}, {550, 500}, {550, 1400}, {-350, 1400}}, {}, true},
      {"inside a clip", {0, 0, 1, 1}, {{10, 10}, {950, 10}, {950, 950}, {10, 950}}, ClipRect{150, 100, 600, 500}, true},
      {"a part of the picture", {0.1f, 0.2f, 0.6f, 0.7f}, {{15, 15}, {940, 15}, {940, 940}, {15, 940}}, {}, true},
  };
  // A window's workers read where a picture they make shows before it is handed on: the
  // upload takes that read, and draws as it would have from its own.
  const auto readAhead = Ring();
  std::thread([&] { readAhead->ReadShownAhead(); }).join();
  constexpr int kRingTarget = 960;  // bands are tens of pixels high
  for (const Case& c : cases) {
    DrawList banded, ahead, whole;
    banded.AddQuad({ring, c.uv}, c.corners, {1, 1, 1, 1}, {}, c.clip);
    ahead.AddQuad({readAhead, c.uv}, c.corners, {1, 1, 1, 1}, {}, c.clip);
    AddWhole(whole, {ring, c.uv}, c.corners, c.clip);
    uint64_t bandedFilled = 0, aheadFilled = 0, wholeFilled = 0;
    const std::vector<Rgba> drawnBanded = gl.Drawn(banded, kRingTarget, kRingTarget, &bandedFilled);
    const std::vector<Rgba> drawnAhead = gl.Drawn(ahead, kRingTarget, kRingTarget, &aheadFilled);
    const std::vector<Rgba> drawnWhole = gl.Drawn(whole, kRingTarget, kRingTarget, &wholeFilled);
    EXPECT_TRUE(drawnBanded == drawnWhole) << c.what << ": the pixels differ";
    EXPECT_TRUE(drawnAhead == drawnBanded && aheadFilled == bandedFilled) << c.what << ": read ahead, drawn otherwise";
    if (c.fillsLess) {
      EXPECT_LT(bandedFilled * 10, wholeFilled * 9) << c.what;
    }
  }
}

TEST(VisiblePartTest, AQuadIsDrawnOnlyWhereItsPictureShowsWithTheSamePixels) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  const auto block = Block();
  struct Case {
    const char* what;
    Rect uv;
    Vec2 corners[4];
  };
  const std::vector<Case> cases = {
      {"upright, scaled up", {0, 0, 1, 1}, {{3, 5}, {59, 5}, {59, 61}, {3, 61}}},
      {"turned", {0, 0, 1, 1}, {{32, 2}, {62, 32}, {32, 62}, {2, 32}}},
      {"mirrored", {1, 0, -1, 1}, {{3, 5}, {59, 5}, {59, 61}, {3, 61}}},
      {"a part of the picture", {0.25f, 0, 0.5f, 1}, {{3.5f, 5}, {59, 5}, {59, 61.5f}, {3.5f, 61.5f}}},
      {"in perspective", {0, 0, 1, 1}, {{10, 5}, {54, 5}, {62, 61}, {2, 61}}},
  };
  for (const Case& c : cases) {
    const SpriteImage image{block, c.uv};
    DrawList cut, whole;
    cut.AddQuad(image, c.corners, {1, 1, 1, 1}, {});
    AddWhole(whole, image, c.corners);
    uint64_t cutFilled = 0, wholeFilled = 0;
    const std::vector<Rgba> drawnCut = gl.Drawn(cut, kSize, kSize, &cutFilled);
    const std::vector<Rgba> drawnWhole = gl.Drawn(whole, kSize, kSize, &wholeFilled);
    EXPECT_TRUE(drawnCut == drawnWhole) << c.what << ": the pixels differ";
    EXPECT_LT(cutFilled * 2, wholeFilled) << c.what;
  }
}

TEST(VisiblePartTest, APictureWithNothingToShowIsNotDrawn) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  DrawList list;
  list.AddQuad(SpriteImage{Texture::Solid(8, 8, {255, 255, 255, 0})}, Rect{0, 0, kSize, kSize}, {1, 1, 1, 1}, {});
  uint64_t filled = 1;
  gl.Drawn(list, kSize, kSize, &filled);
  EXPECT_EQ(filled, 0u);
}

}  // namespace render_test
