// Masked cuts made on a GPU renderer (Mesa's, through SDL's off-screen video driver: no
// display needed) against the CPU cut, and the cut's way back to pixels where none is.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "OffscreenGl.h"
#include "RenderFixture.h"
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
  // A mask clear on its left three quarters, as a half planet's is on the other half's side.
  std::vector<Rgba> pixels(8 * 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 6; x < 8; ++x) pixels[size_t(y) * 8 + x] = kWhite;
  const SpriteImage cut = CutOnDevice({Texture::Solid(32, 32, kWhite)}, Sprite::Create(Texture::FromPixels(8, 8, pixels)));
  ASSERT_TRUE(cut.texture && cut.texture->cut());
  DrawList list;
  list.AddQuad(cut, Rect{0, 0, 64, 64}, {1, 1, 1, 1}, {});
  uint64_t filled = 0;
  const std::vector<Rgba> drawn = gl.Drawn(list, 64, 64, &filled);
  EXPECT_LT(filled, 64u * 64 / 2) << "the clear three quarters are not drawn";
  EXPECT_EQ(drawn[32 * 64 + 60], kWhite);
  EXPECT_EQ(drawn[32 * 64 + 10].a, 0);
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
