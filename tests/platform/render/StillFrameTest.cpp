// A window draws a frame only when it differs from the one shown; the window keeps showing
// the last one, and a screenshot still shows the real frame.
#include <SDL_image.h>

#include <fstream>

#include "RenderFixture.h"

namespace render_test {

// The window draws through a software renderer straight into surface_, so Pixel reads what is on
// show with no copy in between. The tests wipe that surface behind the window's back with Blank
// and then call Frame: pixels still zero afterwards were not drawn.
class StillFrameTest : public RenderTest {
 protected:
  StillFrameTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32)),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        window_(SceneRenderer::ForWindow(sdl_, kSize, kSize)) {}
  // Members are destroyed only after this body has run, so window_ is reset by hand here;
  // otherwise it would outlive the SDL renderer it was made on. The surface goes last, as the
  // renderer draws into it.
  ~StillFrameTest() override {
    window_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    // This is a static setting, so the value left here carries over to later tests in the same
    // process.
    Sprite::SetWaitForSharp(true);
  }
  // Renders a frame; true when it was drawn.
  bool Frame() {
    window_->Render(world());
    return window_->drewLastFrame();
  }
  Rgba Pixel(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than 4 * width. RGBA32 means the bytes lie in
    // the order r, g, b, a on either endianness.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void Blank() { SDL_FillRect(surface_, nullptr, 0); }

  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<SceneRenderer> window_;
};

TEST_F(StillFrameTest, OnlyAChangedFrameIsDrawn) {
  AddCamera({0, 0, 1, 1});
  SpriteRenderer* square = AddSquare({255, 0, 0, 255}, {}, 1);
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
  EXPECT_TRUE(Frame());
  EXPECT_EQ(Pixel(20, 20), red);
  Blank();  // what a skipped frame would show if it drew: nothing
  EXPECT_FALSE(Frame());
  EXPECT_EQ(Pixel(20, 20), Rgba{});

  struct Change {
    const char* what;
    std::function<void()> make;
    int x, y;
    Rgba expected;
  };
  // The changes add up, each starting from what the one before left. One unit is 10 pixels, so the
  // square's centre goes from x 20 to 30; there it turns black, then gives way to the blue
  // background, and the new square at -1 lands on x 10.
  const std::vector<Change> changes = {
      {"moved", [&] { square->transform()->localPosition = {1, 0, 0}; }, 30, 20, red},
      {"tinted", [&] { square->color = {0, 0, 0, 1}; }, 30, 20, black},
      {"switched off", [&] { square->gameObject()->SetActive(false); }, 30, 20, blue},
      {"a new object", [&] { AddSquare({0, 255, 0, 255}, {-1, 0, 0}, 1); }, 10, 20, green},
  };
  for (const Change& c : changes) {
    c.make();
    // Wiped before the frame, so the expected colour can only come from this draw and not from an
    // earlier one.
    Blank();
    EXPECT_TRUE(Frame()) << c.what;
    EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.what;
    EXPECT_FALSE(Frame()) << c.what << ", then still";
  }
}

TEST_F(StillFrameTest, RedrawAndScreenshotShowTheFrameShown) {
  AddCamera({0, 0, 1, 1});
  AddSquare({255, 200, 0, 255}, {}, 1);
  EXPECT_TRUE(Frame());
  Blank();
  const auto file = dir_ / "still.png";
  ASSERT_TRUE(window_->RequestScreenshot(file, nullptr));
  // Asking for a screenshot does not count as a change, so the wiped surface stays wiped until
  // Redraw.
  EXPECT_FALSE(Frame());
  window_->Redraw();
  EXPECT_EQ(Pixel(20, 20), (Rgba{255, 200, 0, 255}));

  auto shot = Texture::FromSurface(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->GetPixel(0, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(shot->GetPixel(20, 20), (Rgba{255, 200, 0, 255}));
}

TEST_F(StillFrameTest, AFrameWhoseSceneIsReplacedAtItsEndIsNotDrawn) {
  AddCamera({0, 0, 1, 1});
  AddSquare({255, 0, 0, 255}, {}, 1);
  std::ofstream(dir_ / "Next.json") << R"({"objects": []})";
  engine_->scenes().LoadSceneAsync("Next");
  Blank();
  // A window's first frame is otherwise drawn, so it is the pending load that holds this one back.
  // Nothing has been shown yet, which is why Redraw has nothing to repeat either.
  EXPECT_FALSE(Frame());
  EXPECT_EQ(Pixel(20, 20), Rgba{});
  EXPECT_FALSE(window_->Redraw()) << "nothing was shown to draw again";
  EXPECT_EQ(Pixel(20, 20), Rgba{});
  engine_->scenes().CompletePendingLoad();
  EXPECT_TRUE(Frame()) << "the next scene's first frame";
}

}  // namespace render_test

namespace render_test {

// A window that keeps its back buffer draws a frame again only where it changed; what it
// then shows is, pixel for pixel, the whole frame drawn afresh.
class KeptFrameTest : public StillFrameTest {
 protected:
  // The base constructor has already made a plain window on the same SDL renderer; this one
  // replaces it, and the base destructor releases it in the same order.
  KeptFrameTest() { window_ = SceneRenderer::ForWindow(sdl_, kSize, kSize, /*keepsFrame=*/true); }
  bool ShowsTheWholeFrame() {
    const auto whole = Draw();
    // Stops at the first differing pixel, so a wrong frame gives one failure with its place rather
    // than one for each pixel.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Pixel(x, y) != whole->GetPixel(x, y)) {
          ADD_FAILURE() << "differs at " << x << "," << y;
          return false;
        }
    return true;
  }
};

TEST_F(KeptFrameTest, AChangeIsDrawnOnlyWhereItLandsAndShowsTheWholeFrame) {
  Camera* camera = AddCamera({0, 0, 1, 1});
  SpriteRenderer* square = AddSquare({255, 0, 0, 255}, {}, 1);
  SpriteRenderer* other = AddSquare({0, 255, 0, 160}, {-1.2f, 1.2f, 0}, 0.6f);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(window_->lastDrawnArea(), (ClipRect{0, 0, kSize, kSize}));

  const ClipRect whole{0, 0, kSize, kSize};
  struct Change {
    const char* what;
    std::function<void()> make;
    bool wholeScreen;
  };
  // These add up too. The move to (-1, 1) brings the square to the translucent one at (-1.2, 1.2),
  // so pixels they share must be blended again from both. The background colour touches all
  // pixels, hence the only change expected to cover the whole screen.
  const std::vector<Change> changes = {
      {"moved by a fraction of a pixel", [&] { square->transform()->localPosition = {0.37f, -0.21f, 0}; }, false},
      {"turned", [&] { square->transform()->localEulerAngles = {0, 0, 30}; }, false},
      {"moved under another", [&] { square->transform()->localPosition = {-1.0f, 1.0f, 0}; }, false},
      {"tinted", [&] { other->color = {1, 1, 1, 0.5f}; }, false},
      {"switched off", [&] { other->gameObject()->SetActive(false); }, false},
      {"a new object", [&] { AddSquare({255, 255, 0, 255}, {1.5f, -1.5f, 0}, 0.5f); }, false},
      {"a new background", [&] { camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1}; }, true},
  };
  for (const Change& c : changes) {
    c.make();
    ASSERT_TRUE(Frame()) << c.what;
    const auto area = window_->lastDrawnArea();
    // Checked before the area is dereferenced below.
    ASSERT_TRUE(area) << c.what;
    EXPECT_EQ(*area == whole, c.wholeScreen) << c.what;
    EXPECT_TRUE(ShowsTheWholeFrame()) << c.what;
    EXPECT_FALSE(Frame()) << c.what << ", then still";
  }
}

TEST_F(KeptFrameTest, OnlyTheChangedAreaIsDrawnAndARedrawDrawsItAll) {
  AddCamera({0, 0, 1, 1});
  SpriteRenderer* square = AddSquare({255, 0, 0, 255}, {}, 1);
  ASSERT_TRUE(Frame());
  Blank();
  // Half a unit is 5 pixels: the centre moves from x 20 to 25. Pixel 24 is then inside the square,
  // while 16 was covered before and no longer is, so the drawn area must take in the old place as
  // well as the new.
  square->transform()->localPosition = {0.5f, 0, 0};
  ASSERT_TRUE(Frame());
  EXPECT_EQ(Pixel(24, 20), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(16, 20), (Rgba{0, 0, 255, 255}));  // where it was: background again
  EXPECT_EQ(Pixel(2, 2), Rgba{});                   // far from it: left as it was
  window_->Redraw();
  EXPECT_EQ(Pixel(2, 2), (Rgba{0, 0, 255, 255}));
}

TEST_F(KeptFrameTest, AfterSomethingWasDrawnOverTheGameTheNextFrameIsDrawnWholeOnce) {
  AddCamera({0, 0, 1, 1});
  SpriteRenderer* square = AddSquare({255, 0, 0, 255}, {}, 1);
  ASSERT_TRUE(Frame());
  const ClipRect whole{0, 0, kSize, kSize};
  struct Next {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Next> nexts = {
      {"still", [] {}},
      {"moved", [&] { square->transform()->localPosition = {0.5f, 0, 0}; }},
  };
  // The still case shows that the request alone forces a draw. The last Frame in the loop must be
  // skipped, so the request has to be used up by a single frame.
  for (const Next& n : nexts) {
    Blank();  // an overlay's pixels, as far as the game's frame is concerned
    window_->DrawWholeNext();
    n.make();
    ASSERT_TRUE(Frame()) << n.what;
    EXPECT_EQ(window_->lastDrawnArea(), whole) << n.what;
    EXPECT_TRUE(ShowsTheWholeFrame()) << n.what;
    EXPECT_FALSE(Frame()) << n.what << ", then still";
  }
}

}  // namespace render_test
