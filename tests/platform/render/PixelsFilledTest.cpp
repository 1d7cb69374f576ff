// The pixels a device fills, as the timed window run reads overdraw: clears and items
// count only what lands inside their clip and the target.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/DrawList.h"
#include "platform/render/RenderTarget.h"

namespace {

using namespace platform;

TEST(PixelsFilledTest, ClearsAndItemsCountWhatLandsOnTheTarget) {
  auto target = RenderTarget::Create(40, 40);
  ASSERT_TRUE(target);
  RenderDevice& device = target->device();
  const Color white{1, 1, 1, 1};
  const auto diamond = [&](DrawList& list) {
    // A 10 x 10 square turned by 45 degrees: 100 pixels in a box of 15 x 15.
    const float h = 7.0710678f;
    const SDL_Color c{255, 255, 255, 255};
    // The corners run top, right, bottom, left. The indices below split the square along its
    // vertical diagonal into two triangles of 50 pixels each, so a count by bounding box would be
    // far over 100.
    const SDL_Vertex v[4] = {{{20, 20 - h}, c, {0, 0}}, {{20 + h, 20}, c, {0, 0}}, {{20, 20 + h}, c, {0, 0}},
                             {{20 - h, 20}, c, {0, 0}}};
    const int i[6] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(nullptr, {}, v, i);
  };
  struct Case {
    const char* what;
    std::function<void()> draw;
    uint64_t pixels;
  };
  // The expected counts are the overlap of shape, clip and target. The second clear keeps 10 x 10
  // of its 20 x 20 clip; the quad at x 35 keeps 5 of its 10 columns; the clip ending at x 10
  // leaves 5 columns, and the redrawn area ending at y 10 leaves 5 rows. The lambdas capture
  // locals by reference, so they must run within this test.
  const std::vector<Case> cases = {
      {"a whole clear", [&] { device.Clear(white); }, 1600},
      {"a clear partly off the target", [&] { device.Clear(white, ClipRect{30, 30, 20, 20}); }, 100},
      {"a quad inside", [&] {
         DrawList list;
         list.AddSolidQuad({5, 5, 10, 10}, white, {});
         device.Draw(list);
       }, 100},
      {"a quad half off the target", [&] {
         DrawList list;
         list.AddSolidQuad({35, 5, 10, 10}, white, {});
         device.Draw(list);
       }, 50},
      {"a quad inside its clip only", [&] {
         DrawList list;
         list.AddSolidQuad({5, 5, 10, 10}, white, {}, ClipRect{0, 0, 10, 40});
         device.Draw(list);
       }, 50},
      {"a quad inside the area redrawn only", [&] {
         DrawList list;
         list.AddSolidQuad({5, 5, 10, 10}, white, {});
         device.Draw(list, ClipRect{0, 0, 40, 10});
       }, 50},
      {"a turned square", [&] {
         DrawList list;
         diamond(list);
         device.Draw(list);
       }, 100},
  };
  for (const Case& c : cases) {
    // The counter is static and keeps running, so each case is measured as a difference from its
    // value just before the draw.
    const uint64_t before = RenderDevice::pixelsFilled();
    c.draw();
    // The tolerance of one pixel leaves room for rounding in the turned square's area.
    EXPECT_NEAR(double(RenderDevice::pixelsFilled() - before), double(c.pixels), 1) << c.what;
  }
}

}  // namespace
