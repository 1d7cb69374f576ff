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

// A picture whose upload would run well past what is left of the budget waits for the next
// call rather than lengthen this frame; it is the first of that one.
TEST_F(AheadUploadTest, APictureExpectedToRunPastTheBudgetWaitsForTheNextCall) {
  const auto small = Texture::Solid(4, 4, {0, 255, 0, 255}), large = Texture::Solid(2048, 2048, {0, 255, 0, 255});
  RenderDevice::UploadAhead(small);
  RenderDevice::UploadAhead(large);
  device().UploadAheadPictures(std::chrono::milliseconds{2});
  EXPECT_TRUE(device().holds(*small));
  EXPECT_FALSE(device().holds(*large)) << "four million pixels take longer than what was left";
  device().UploadAheadPictures(std::chrono::milliseconds{2});
  EXPECT_TRUE(device().holds(*large));
  EXPECT_EQ(RenderDevice::aheadWaiting(), 0u);
}

}  // namespace render_test
