// Masked cuts made on a GPU renderer (Mesa's, through SDL's off-screen video driver: no
// display needed) against the CPU cut, and the cut's way back to pixels where none is.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <memory>
#include <vector>

#include "OffscreenGl.h"
#include "RenderFixture.h"
#include "platform/core/BackgroundWork.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"

namespace render_test {

namespace {

// Colours and alpha that change across the picture, so a shifted or mis-scaled copy shows.
std::shared_ptr<Texture> Gradient(int width, int height) {
  std::vector<Rgba> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back({static_cast<uint8_t>(x * 255 / (width - 1)), static_cast<uint8_t>(y * 255 / (height - 1)),
                        static_cast<uint8_t>((x * 7 + y * 13) % 256), static_cast<uint8_t>(x < 2 ? 0 : 128 + y * 4)});
  return Texture::FromPixels(width, height, std::move(pixels), "gradient");
}

// A small mask whose alpha ramps across it: stretched over a larger cut it is sampled
// between its pixels, where the smooth sampling of GPU and CPU must agree.
std::shared_ptr<Texture> RampMask() {
  std::vector<Rgba> pixels;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) pixels.push_back({255, 255, 255, static_cast<uint8_t>(x * 51 * (y % 2 ? 1 : 0.5))});
  return Texture::FromPixels(6, 6, std::move(pixels), "ramp");
}

constexpr Rgba kWhite{255, 255, 255, 255};

}  // namespace

class DeviceCutTest : public RenderTest {
 protected:
  ~DeviceCutTest() override { Material::SetCutsOnDevice(false); }
  // `image` cut by a material with `mask`, as a device cutting gets it.
  static SpriteImage CutOnDevice(const SpriteImage& image, std::shared_ptr<Sprite> mask) {
    Material material("cut");
    material.SetTexture("_AlphaTex", std::move(mask));
    Material::SetCutsOnDevice(true);
    const SpriteImage cut = material.Masked(image);
    Material::SetCutsOnDevice(false);
    return cut;
  }
};

TEST_F(DeviceCutTest, TheGpuCutMatchesTheCpuCutAndUploadsNothingOfItsOwn) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  ASSERT_TRUE(gl.device()->cutsOnDevice());
  // The right half of the picture's middle rows, as a sprite's region of a larger raster is.
  const auto source = Gradient(32, 24);
  const SpriteImage region{source, {0.5f, 0.25f, 0.5f, 0.5f}};
  const SpriteImage cut = CutOnDevice(region, Sprite::Create(RampMask()));
  ASSERT_TRUE(cut.texture && cut.texture->cut());
  EXPECT_EQ(cut.texture->width(), 16);
  EXPECT_EQ(cut.texture->height(), 12);
  EXPECT_FALSE(cut.texture->holdsPixels()) << "no pixels are made before they are read";

  const uint64_t before = RenderDevice::uploadsMade();
  SDL_Texture* made = gl.device()->Upload(cut.texture);
  ASSERT_TRUE(made);
  EXPECT_EQ(RenderDevice::uploadsMade() - before, 2u) << "the source and the mask; the cut is drawn";
  EXPECT_EQ(gl.device()->Upload(cut.texture), made);
  EXPECT_FALSE(cut.texture->holdsPixels());

  int heldWidth = 0, heldHeight = 0;
  SDL_QueryTexture(made, nullptr, nullptr, &heldWidth, &heldHeight);
  ASSERT_EQ(heldWidth, 16) << "the mask shows over the whole cut";
  ASSERT_EQ(heldHeight, 12);
  const std::vector<Rgba> gpu = gl.Read(made, 16, 12);
  const std::vector<Rgba>& cpu = cut.texture->pixels();  // the remake: the CPU cut
  ASSERT_EQ(gpu.size(), cpu.size());
  int worst = 0;
  for (size_t i = 0; i < cpu.size(); ++i)
    for (auto channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a})
      worst = std::max(worst, std::abs(int(gpu[i].*channel) - int(cpu[i].*channel)));
  EXPECT_LE(worst, 2) << "GPU and CPU cuts differ by at most their rounding";
  EXPECT_EQ(cpu[5 * 16 + 8].r, source->GetPixel(24, 11).r) << "colour is copied, only alpha is cut";
}

TEST_F(DeviceCutTest, ACutIsDrawnOnlyWhereItsMaskLetsItShow) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  // A mask clear on its left three quarters, as a half planet's is on the other half's side,
  // ramping where it shows so a shifted sample would show.
  std::vector<Rgba> pixels(8 * 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 6; x < 8; ++x) pixels[size_t(y) * 8 + x] = {255, 255, 255, static_cast<uint8_t>(x == 6 ? 120 : 255)};
  const SpriteImage cut = CutOnDevice({Gradient(64, 64)}, Sprite::Create(Texture::FromPixels(8, 8, pixels)));
  ASSERT_TRUE(cut.texture && cut.texture->cut());
  // Drawn at larger, smaller and odd sizes, the GPU cut lands as the CPU cut's own pixels do.
  const auto cpu = Texture::FromPixels(64, 64, cut.texture->pixels(), "cpu cut");
  for (const Rect& at : {Rect{1.25f, 0.5f, 64, 64}, Rect{0.5f, 1, 23, 23}, Rect{3, 2.5f, 37.5f, 40}, Rect{-40, -9.5f, 100, 100}}) {
    SCOPED_TRACE(at.width);
    const float size = at.width;
    const auto drawn = [&](const SpriteImage& image, uint64_t* filled) {
      DrawList list;
      list.AddQuad(image, at, {1, 1, 1, 1}, {});
      return gl.Drawn(list, 64, 64, filled);
    };
    uint64_t filled = 0, cpuFilled = 0;
    const std::vector<Rgba> gpu = drawn(cut, &filled), own = drawn({cpu}, &cpuFilled);
    EXPECT_LT(filled, uint64_t(size * at.height / 2)) << "the clear three quarters are not drawn";
    int worst = 0;
    for (size_t i = 0; i < own.size(); ++i)
      for (auto channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a})
        worst = std::max(worst, std::abs(int(gpu[i].*channel) - int(own[i].*channel)));
    EXPECT_LE(worst, 2) << "drawn, GPU and CPU cuts differ by at most their rounding";
  }
  SDL_Texture* made = gl.device()->Upload(cut.texture);  // made at the first draw
  ASSERT_TRUE(made);
  int heldWidth = 0, heldHeight = 0;
  SDL_QueryTexture(made, nullptr, nullptr, &heldWidth, &heldHeight);
  EXPECT_LE(heldWidth, 16 + 8 + 10) << "the target holds the visible quarter, the mask's texel and a few to spare";
  EXPECT_EQ(heldHeight, 64);

}

TEST_F(DeviceCutTest, ACutByAPolygonIsDrawnAsTrianglesOfItsSourceWithNoPictureOfItsOwn) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  // The left part of the picture with a notch, one polygon as the planets' masks are.
  const auto mask = Sprite::FromBytes("notched", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" )"
                                                 R"(viewBox="0 0 8 8"><polygon points="0,0 5,0 2,4 5,8 0,8" fill="#ffffff"/></svg>)", true);
  ASSERT_TRUE(mask);
  Material::SetCutsOnDevice(true);
  Material::PrepareMask(*mask, 64);
  Material::SetCutsOnDevice(false);
  EXPECT_EQ(mask->preparedWidth(), 0) << "its triangles need no raster";
  const auto source = Gradient(64, 64);
  const SpriteImage cut = CutOnDevice({source}, mask);
  ASSERT_TRUE(cut.texture && cut.texture->cut() && cut.texture->cut()->shape);
  const uint64_t before = RenderDevice::uploadsMade();
  EXPECT_EQ(gl.device()->Upload(cut.texture), gl.device()->Upload(source)) << "drawn from the source's own copy";
  EXPECT_EQ(RenderDevice::uploadsMade() - before, 1u);

  // Drawn larger, smaller, mirrored and partly off the picture, it shows the CPU cut's pixels
  // but along the polygon's slanted edges, drawn sharp where the CPU's raster is smooth.
  const auto cpu = Texture::FromPixels(64, 64, cut.texture->pixels(), "cpu cut");
  const std::pair<Rect, Rect> cases[] = {{{1.25f, 0.5f, 64, 64}, {0, 0, 1, 1}}, {{0.5f, 1, 23, 23}, {0, 0, 1, 1}},
                                         {{3, 2.5f, 37.5f, 40}, {1, 0, -1, 1}}, {{-40, -9.5f, 100, 100}, {0, 1, 1, -1}}};
  for (const auto& placed : cases) {
    const Rect at = placed.first, uv = placed.second;
    SCOPED_TRACE(at.width);
    const auto drawn = [&](const std::shared_ptr<Texture>& picture) {
      DrawList list;
      list.AddQuad({picture, uv}, at, {1, 1, 1, 1}, {});
      uint64_t filled = 0;
      return gl.Drawn(list, 64, 64, &filled);
    };
    const std::vector<Rgba> gpu = drawn(cut.texture), own = drawn(cpu);
    int differing = 0, shown = 0;
    for (size_t i = 0; i < own.size(); ++i) {
      shown += own[i].a > 0;
      for (auto channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a})
        if (std::abs(int(gpu[i].*channel) - int(own[i].*channel)) > 2) {
          ++differing;
          break;
        }
    }
    EXPECT_GT(shown, 100);
    EXPECT_LE(differing, int(3 * std::min(std::max(at.width, at.height), 64.0f))) << "only pixels along the slanted edges differ";
  }
  EXPECT_EQ(RenderDevice::uploadsMade() - before, 2u) << "the source, and the CPU cut the test drew";

  // A quad of part of it (no sprite draws one) is drawn from pixels of its own, rightly.
  const SpriteImage half{cut.texture, {0, 0, 0.5f, 1}};
  DrawList list;
  list.AddQuad(half, {0, 0, 32, 64}, {1, 1, 1, 1}, {});
  uint64_t filled = 0;
  const std::vector<Rgba> gpu = gl.Drawn(list, 64, 64, &filled);
  EXPECT_EQ(RenderDevice::uploadsMade() - before, 3u);
  EXPECT_EQ(gpu[20 * 64 + 10].a, cpu->GetPixel(10, 20).a);
}

// A mask's outline is read on a worker at the load; one that is no polygon gets its small
// raster after all, handed on for upload with the scene's pictures; a cut wanted before the
// workers reach the outline reads it itself rather than wait behind their queue.
TEST_F(DeviceCutTest, AMaskOutlineIsReadOnAWorkerAndANonPolygonGetsItsRasterAheadAfterAll) {
  const auto notched = Sprite::FromBytes("notched", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" )"
                                                    R"(viewBox="0 0 8 8"><polygon points="0,0 5,0 2,4 5,8 0,8" fill="#ffffff"/></svg>)", true);
  const auto round = Sprite::FromBytes("round", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                                R"(<circle cx="5" cy="5" r="5" fill="#ffffff"/></svg>)", true);
  ASSERT_TRUE(notched && round);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<void>> busy;
  for (int i = 0; i < 2; ++i) busy.push_back(BackgroundWork::Run([released] { released.wait(); }));
  Material::SetCutsOnDevice(true);
  Material::PrepareMask(*notched, 64);
  Material::PrepareMask(*round, 40);
  EXPECT_EQ(round->preparedWidth(), 0) << "not known to need a raster yet";
  const auto wanted = std::async(std::launch::async, [&] { return notched->Outline(); });
  const bool readHere = wanted.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  release.set_value();
  for (auto& job : busy) job.wait();
  EXPECT_TRUE(readHere) << "waited for the busy workers";
  std::vector<std::shared_ptr<Texture>> adopted;
  for (int i = 0; i < 500 && !round->raster(); ++i) {
    Sprite::AdoptPrepared([&](const std::shared_ptr<Texture>& t) { adopted.push_back(t); });
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Material::SetCutsOnDevice(false);
  ASSERT_TRUE(round->raster());
  EXPECT_EQ(adopted, std::vector<std::shared_ptr<Texture>>{round->raster()});
  EXPECT_LT(round->raster()->width(), 20) << "a device cuts with a mask far smaller than the cut";
  EXPECT_FALSE(round->Outline());
  EXPECT_EQ(notched->preparedWidth(), 0) << "its triangles need no raster";
  ASSERT_TRUE(notched->Outline());
  EXPECT_EQ(notched->Outline()->size(), 9u) << "five corners, three triangles";
}

TEST_F(DeviceCutTest, ASoftwareRendererDrawsTheCutFromItsRemade) {
  const auto mask = Sprite::FromBytes("left half", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                                   R"(<rect width="5" height="10" fill="#ffffff"/></svg>)", true);
  ASSERT_TRUE(mask);
  Material::SetCutsOnDevice(true);
  Material::PrepareMask(*mask, 40);
  EXPECT_LT(mask->preparedWidth(), 20) << "a device cuts with a mask far smaller than the cut";
  const SpriteImage cut = CutOnDevice({Texture::Solid(40, 40, kWhite)}, mask);
  ASSERT_TRUE(cut.texture && cut.texture->cut());
  EXPECT_EQ(cut.texture->cut()->mask, mask->raster());

  auto target = RenderTarget::Create(40, 40);
  ASSERT_TRUE(target);
  EXPECT_FALSE(target->device().cutsOnDevice());
  const uint64_t before = RenderDevice::uploadsMade();
  ASSERT_TRUE(target->device().Upload(cut.texture));
  EXPECT_EQ(RenderDevice::uploadsMade() - before, 1u) << "the remade cut itself";
  EXPECT_EQ(cut.texture->GetPixel(5, 20).a, 255);
  EXPECT_EQ(cut.texture->GetPixel(34, 20).a, 0);
}

}  // namespace render_test
