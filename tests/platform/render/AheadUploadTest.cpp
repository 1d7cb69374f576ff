// Pictures made ahead of their first draw are uploaded a frame's budget at a time: a burst
// from the workers is spread over frames, in the order handed on, none lost.
#include "RenderFixture.h"

namespace render_test {

class AheadUploadTest : public RenderTest {
 protected:
  AheadUploadTest() {
    device().UploadAheadPictures();  // whatever an earlier test left
    RenderDevice::SetUploadsAhead(true);
  }
  ~AheadUploadTest() override { RenderDevice::SetUploadsAhead(false); }
  RenderDevice& device() { return renderer_->target()->device(); }
};

TEST_F(AheadUploadTest, AQueueLongerThanTheBudgetIsUploadedOverSeveralCallsInOrder) {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 6; ++i) pictures.push_back(Texture::Solid(4 + i, 4, {255, 0, 0, 255}));
  for (const auto& picture : pictures) RenderDevice::UploadAhead(picture);
  pictures[1].reset();                 // dead before its turn: skipped
  ASSERT_TRUE(device().Upload(pictures[3]));  // drawn before its turn: not uploaded again

  // With no time to spare each call still uploads one, the next living one not yet held.
  const uint64_t before = RenderDevice::uploadsMade();
  const std::vector<std::vector<int>> heldAfterCall = {{0, 3}, {0, 2, 3}, {0, 2, 3, 4}, {0, 2, 3, 4, 5}};
  for (size_t call = 0; call < heldAfterCall.size(); ++call) {
    SCOPED_TRACE(call);
    device().UploadAheadPictures(std::chrono::microseconds{0});
    for (int i : {0, 2, 3, 4, 5}) {
      const bool wanted = std::ranges::count(heldAfterCall[call], i) > 0;
      EXPECT_EQ(device().holds(*pictures[i]), wanted) << "picture " << i;
    }
  }
  EXPECT_EQ(RenderDevice::uploadsMade() - before, 4u);
  EXPECT_EQ(RenderDevice::aheadWaiting(), 0u);
}

TEST_F(AheadUploadTest, WithTimeToSpareOneCallUploadsTheWholeQueue) {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 5; ++i) pictures.push_back(Texture::Solid(8, 8 + i, {0, 0, 255, 255}));
  for (const auto& picture : pictures) RenderDevice::UploadAhead(picture);
  device().UploadAheadPictures(std::chrono::seconds{10});
  EXPECT_EQ(RenderDevice::aheadWaiting(), 0u);
  for (const auto& picture : pictures) EXPECT_TRUE(device().holds(*picture));
}

// A picture no call's budget could hold goes up a band of rows a call after what came
// before it, and is held only once its last row is in; one drawn before that gets the rest
// of its rows at once. Every row lands where it belongs.
TEST_F(AheadUploadTest, APictureLargerThanAnyCallsBudgetGoesUpInBandsAndIsHeldOnlyWhole) {
  constexpr int kWidth = 8, kHeight = 256;
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = shown ? SDL_CreateSoftwareRenderer(shown) : nullptr;
  ASSERT_TRUE(sdl) << SDL_GetError();
  {
    RenderDevice banding(sdl);
    const auto rows = [](uint8_t which) {
      std::vector<Rgba> pixels;
      for (int y = 0; y < kHeight; ++y) pixels.insert(pixels.end(), kWidth, Rgba{uint8_t(y), which, 0, 255});
      return Texture::FromPixels(kWidth, kHeight, std::move(pixels));
    };
    const auto small = Texture::Solid(4, 4, {0, 255, 0, 255}), large = rows(1), drawnEarly = rows(2);
    for (const auto& picture : {small, large, drawnEarly}) RenderDevice::UploadAhead(picture);

    banding.UploadAheadPictures(std::chrono::microseconds{0});
    EXPECT_TRUE(banding.holds(*small));
    int calls = 0;
    for (; !banding.holds(*large) && calls < 20; ++calls) banding.UploadAheadPictures(std::chrono::microseconds{0});
    EXPECT_EQ(calls, kHeight / 32) << "32 rows a call, held after the last";
    banding.UploadAheadPictures(std::chrono::microseconds{0});
    EXPECT_FALSE(banding.holds(*drawnEarly)) << "one band in";
    ASSERT_TRUE(banding.Upload(drawnEarly));
    banding.UploadAheadPictures(std::chrono::microseconds{0});
    EXPECT_EQ(RenderDevice::aheadWaiting(), 0u);

    for (const auto& [picture, which] : {std::pair{large, 1}, std::pair{drawnEarly, 2}}) {
      SCOPED_TRACE(which);
      ASSERT_EQ(SDL_RenderCopy(sdl, banding.Upload(picture), nullptr, nullptr), 0);
      SDL_RenderFlush(sdl);
      const auto* got = static_cast<const Rgba*>(shown->pixels);
      for (int y = 0; y < kHeight; ++y)
        ASSERT_EQ(got[y * shown->pitch / int(sizeof(Rgba))], (Rgba{uint8_t(y), uint8_t(which), 0, 255})) << "row " << y;
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(shown);
}

}  // namespace render_test
