// On a GPU a quad of a picture with clear margins is drawn clipped to where the part that
// shows lands: the same pixels, fewer filled.
#include <gtest/gtest.h>

#include <functional>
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
void AddWhole(DrawList& list, const SpriteImage& image, const Vec2 (&corners)[4]) {
  Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  SnapUpright(c);
  const SDL_Color white{255, 255, 255, 255};
  const Rect& uv = image.uv;
  const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, white, {uv.x, uv.y}},
                           {{c[1].x, c[1].y}, white, {uv.x + uv.width, uv.y}},
                           {{c[2].x, c[2].y}, white, {uv.x + uv.width, uv.y + uv.height}},
                           {{c[3].x, c[3].y}, white, {uv.x, uv.y + uv.height}}};
  const int first[3] = {0, 1, 2}, second[3] = {0, 2, 3};
  list.AddTriangles(image.texture, {}, v, first);
  list.AddTriangles(image.texture, {}, v, second);
}

}  // namespace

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
