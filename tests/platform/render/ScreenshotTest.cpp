// Headless frames: drawn only for screenshots, saved as decodable PNGs.
#include <SDL_image.h>

#include "RenderFixture.h"

namespace render_test {

using ScreenshotTest = RenderTest;

TEST_F(ScreenshotTest, NextFrameIsSavedAsPng) {
  AddCamera({0, 0, 1, 1});
  // One unit is 10 px, so the square covers only the middle of the frame and pixel (0, 0) still
  // shows the blue background.
  AddSquare({255, 200, 0, 255}, {}, 1);
  EXPECT_FALSE(renderer_->WantsFrame());
  // The fixture creates only `dir_`, so saving has to make the `shots` folder itself.
  const auto file = dir_ / "shots" / "frame.png";
  ASSERT_TRUE(renderer_->RequestScreenshot(file, nullptr));
  EXPECT_TRUE(renderer_->WantsFrame());
  renderer_->Render(world());
  EXPECT_FALSE(renderer_->WantsFrame());

  auto decoded = Texture::FromSurface(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(decoded) << IMG_GetError();
  EXPECT_EQ(decoded->width(), kSize);
  EXPECT_EQ(decoded->height(), kSize);
  EXPECT_EQ(decoded->GetPixel(0, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(decoded->GetPixel(20, 20), (Rgba{255, 200, 0, 255}));
}

TEST_F(ScreenshotTest, EngineDrawsHeadlessOnlyWhenAScreenshotIsPending) {
  // The engine takes ownership on the next line and leaves `renderer_` null, so the raw pointer is
  // kept for the checks, and the fixture's Draw() cannot be used here.
  SceneRenderer* renderer = renderer_.get();
  engine_->SetRenderer(std::move(renderer_));
  AddCamera();
  for (int i = 0; i < 5; ++i) engine_->Frame(1.0 / 60);
  EXPECT_EQ(renderer->framesDrawn(), 0);
  ASSERT_TRUE(renderer->RequestScreenshot(dir_ / "one.png", nullptr));
  for (int i = 0; i < 5; ++i) engine_->Frame(1.0 / 60);
  // Five frames ran but one was drawn: the first uses up the request.
  EXPECT_EQ(renderer->framesDrawn(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "one.png"));
}

}  // namespace render_test
