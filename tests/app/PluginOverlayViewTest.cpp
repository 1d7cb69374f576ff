// The plug-in's card keeps its texts' pictures while they are on it: another card shows its
// own texts, never the last one's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "app/PluginOverlayView.h"
#include "platform/files/Files.h"

namespace {

constexpr int kWidth = 270, kHeight = 480;

class PluginOverlayViewTest : public ::testing::Test {
 protected:
  // The software renderer draws straight into surface_, so its pixels can be read back without a
  // window. surface_ must stay declared before renderer_, since members are initialised in
  // declaration order.
  PluginOverlayViewTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    platform::Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
  }
  ~PluginOverlayViewTest() override {
    // The renderer goes first because it still refers to the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // The frame `view` draws for `card` over black.
  std::vector<uint8_t> Drawn(app::PluginOverlayView& view, const platform::PluginOverlay& card) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    view.Draw(card);
    // SDL may batch its draw calls, so the pixels are complete only after the flush.
    SDL_RenderFlush(renderer_);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels);
    // Pitch is the length of a row in bytes, at least 270 * 4 = 1080.
    return {p, p + size_t(surface_->pitch) * kHeight};
  }

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

TEST_F(PluginOverlayViewTest, ACardShowsItsOwnTextsFromPicturesKeptWhileItIsUp) {
  const platform::PluginOverlay buy{"Purchase", "Buy \"gems\"?", -1, {"Buy", "Cancel"}};
  const platform::PluginOverlay other{"Purchase", "Buy \"no ads\"?", -1, {"Buy", "Cancel"}};
  app::PluginOverlayView view(renderer_);
  const std::vector<uint8_t> first = Drawn(view, buy);
  // The title, the message and two button labels make four.
  EXPECT_EQ(view.textsHeld(), 4u);
  EXPECT_EQ(Drawn(view, buy), first) << "drawn again from the kept pictures";
  EXPECT_EQ(view.textsHeld(), 4u);

  const std::vector<uint8_t> changed = Drawn(view, other);
  EXPECT_NE(changed, first);
  // A view with no history gives the reference picture for the reused one.
  app::PluginOverlayView fresh(renderer_);
  EXPECT_EQ(Drawn(fresh, other), changed) << "the new message, not the last one";
  EXPECT_EQ(view.textsHeld(), 4u) << "the text no longer shown went";

  view.Forget();
  EXPECT_EQ(view.textsHeld(), 0u);
}

}  // namespace
