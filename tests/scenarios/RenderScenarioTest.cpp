// The real binary draws the Gallery headless and writes what it drew as a PNG.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "VexoRun.h"

namespace scenario {

TEST(RenderScenario, GalleryScreenshotIsARealFrame) {
  Scratch scratch("gallery-shot");
  const auto script = scratch.Write("shot.txt", "wait 0.5\nscreenshot gallery\n");
  const auto shots = scratch.dir() / "shots";
  const RunResult run = RunVexo({"--headless", "--scene", "Gallery", "--size", "540x960", "--seed", "3", "--script",
                                 script.string(), "--screenshot-dir", shots.string(), "--data-dir",
                                 (scratch.dir() / "data").string(), "--assets", VEXO_TEST_ASSET_DIR},
                                scratch.dir());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("cannot"), std::string::npos) << run.err;

  SDL_Surface* png = IMG_Load((shots / "gallery.png").c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  // Something besides the backdrop: count the bright pixels of the title and sprites.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  int bright = 0;
  const auto* p = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) bright += p[y * rgba->pitch + x * 4] > 200;
  EXPECT_GT(bright, 540 * 960 / 50);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

}  // namespace scenario
