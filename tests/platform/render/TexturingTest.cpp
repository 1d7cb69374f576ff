// A window's GL renderer, drawing without SDL's shader set, still draws each picture with its
// pixels after the device made or freed another texture (SDL then takes texturing for on
// while it is off).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OffscreenGl.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

namespace render_test {

TEST(TexturingTest, APictureDrawnAfterAnotherTextureIsMadeOrFreedShowsItsPixels) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  const auto blue = Texture::Solid(8, 8, {0, 0, 255, 255});
  DrawList list;
  list.AddQuad(SpriteImage{blue}, Rect{0, 0, 16, 16}, {1, 1, 1, 1}, {});
  const auto centre = [&] {
    uint64_t filled = 0;
    return gl.Drawn(list, 16, 16, &filled)[8 * 16 + 8];
  };
  auto other = Texture::Solid(8, 8, {255, 0, 0, 255});
  struct Case {
    const char* what;
    std::function<void()> before;
  };
  const std::vector<Case> cases = {
      {"another picture uploaded", [&] { gl.device()->Upload(other); }},
      {"a dead picture's copy freed",
       [&] {
         other.reset();
         DrawList none;
         gl.device()->Draw(none);
       }},
      {"a masked cut made",
       [&] {
         Material material("cut");
         material.SetTexture("_AlphaTex", Sprite::Create(Texture::Solid(4, 4, {255, 255, 255, 255})));
         Material::SetCutsOnDevice(true);
         const SpriteImage cut = material.Masked({Texture::Solid(8, 8, {0, 255, 0, 255})});
         Material::SetCutsOnDevice(false);
         gl.device()->Upload(cut.texture);
       }},
  };
  EXPECT_EQ(centre(), (Rgba{0, 0, 255, 255}));
  for (const Case& c : cases) {
    c.before();
    EXPECT_EQ(centre(), (Rgba{0, 0, 255, 255})) << "after " << c.what;
  }
}

// The warm-up makes and frees pictures on the window's own target, where the first frame
// then draws: that frame shows its pictures, uploaded before or after, unclipped, on
// nothing the warm-up left.
TEST(TexturingTest, TheFirstFrameAfterTheWarmUpShowsItsPictures) {
  OffscreenGl gl;
  if (!gl.device()) GTEST_SKIP() << gl.why();
  const auto blue = Texture::Solid(8, 8, {0, 0, 255, 255});
  gl.device()->Upload(blue);  // as a picture made ahead is
  gl.device()->WarmUp();
  EXPECT_FALSE(SDL_RenderIsClipEnabled(gl.renderer()));
  DrawList list;
  list.AddQuad(SpriteImage{blue}, Rect{8, 8, 16, 16}, {1, 1, 1, 1}, {});
  gl.device()->Draw(list);
  Rgba corner{}, inside{};
  const SDL_Rect cornerPixel{0, 0, 1, 1}, insidePixel{16, 16, 1, 1};
  SDL_RenderReadPixels(gl.renderer(), &cornerPixel, SDL_PIXELFORMAT_RGBA32, &corner, 4);
  SDL_RenderReadPixels(gl.renderer(), &insidePixel, SDL_PIXELFORMAT_RGBA32, &inside, 4);
  EXPECT_EQ(inside, (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(corner, (Rgba{0, 0, 0, 255}));
}

}  // namespace render_test
