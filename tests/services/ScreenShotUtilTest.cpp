/*
 * Follows the share picture: a built-in image is copied to a fixed path, directly or through the
 * background writer, and a camera capture replaces it. Files are judged mostly by their pixel
 * size, since the built-in picture is 512 by 512 while a capture is 512 wide with a height taken
 * from the screen's aspect. The assets path and the screen size are shared state, so the fixture's
 * destructor sets them again after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

#include "PngHeader.h"
#include "platform/assets/Resources.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "services/ScreenShotUtil.h"
#include "services/ShopScreenShotUtil.h"
#include "ServicesFixture.h"

using namespace services_test;
using Quorbit::ScreenShotUtil;

namespace {

const std::filesystem::path kSourceAssets = std::filesystem::path(VEXO_TEST_FIXTURE_DIR).parent_path().parent_path() / "assets";

class ScreenShotUtilTest : public ServicesFixture {
 protected:
  ScreenShotUtilTest() {
    previousAssets = platform::Files::AssetsPath();
    platform::Files::SetAssetsPath(kSourceAssets);
  }
  ~ScreenShotUtilTest() override {
    platform::Files::SetAssetsPath(previousAssets);
    // Some tests here change the screen size, which would otherwise carry over into the next test.
    platform::Screen::Set(1080, 1920);
  }
  std::filesystem::path previousAssets;
};

TEST_F(ScreenShotUtilTest, ThePicturePathIsStableAndLeavesTheExtensionToCallers) {
  const std::string path = ScreenShotUtil::GetPicturePath();
  EXPECT_EQ(path, (dir / "vask_pell").string());
  EXPECT_EQ(ScreenShotUtil::GetPicturePath(), path);
  EXPECT_EQ(ShopScreenShotUtil::GetPicturePath(), (dir / "ShopLotteryShare.png").string());
}

TEST_F(ScreenShotUtilTest, TheBuiltInPictureIsCopiedOverWhateverWasThere) {
  const std::filesystem::path target = ScreenShotUtil::GetPicturePath() + ".png";
  ScreenShotUtil::CopyPictureToPicturePath();
  // PngSize gives nullopt for a missing, short or non-PNG file, so this also proves that a PNG
  // header was written.
  const auto size = PngSize(target);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, (std::pair{512, 512}));
  // Plain text in place of the picture: only a real overwrite lets PngSize succeed again below.
  std::ofstream(target, std::ios::trunc) << "an old capture";
  ScreenShotUtil::CopyPictureToPicturePath();
  EXPECT_EQ(PngSize(target), size);
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

TEST_F(ScreenShotUtilTest, TheBuiltInPictureIsWrittenOnlyWhereThereIsNone) {
  const std::filesystem::path target = ScreenShotUtil::GetPicturePath() + ".png";
  ScreenShotUtil::CopyPictureIfMissing();
  EXPECT_EQ(PngSize(target), (std::pair{512, 512}));
  // A marker text, so an unwanted second copy would show up as changed content.
  std::ofstream(target, std::ios::trunc) << "a capture";
  ScreenShotUtil::CopyPictureIfMissing();
  EXPECT_EQ(platform::Files::ReadAll(target), "a capture");
}

// At a first launch the copy must not hold up the first frame: the file writer makes it. A
// capture taken while it is still on its way waits for it, so the copy never lands over it.
TEST_F(ScreenShotUtilTest, TheBuiltInPictureReadAheadIsNeverRasterisedForDrawing) {
  // Empties the cache so that the read-ahead really loads the picture and does not find one left
  // by another test.
  platform::Sprite::ClearCache();
  // The counter runs across tests, so it is compared with its starting value and not with zero.
  const int before = platform::Sprite::svgRasterizations();
  ScreenShotUtil::ReadPictureAhead();
  platform::Sprite::PrepareNew(1);  // what a window's next frame does with the pictures just read
  const auto picture = platform::Resources::LoadSprite("Share/vask_pell");
  ASSERT_TRUE(picture);
  // PrepareNew must have passed the picture over: it has no prepared width, and the unchanged
  // counter confirms that no SVG was rasterised.
  EXPECT_EQ(picture->preparedWidth(), 0);
  EXPECT_EQ(platform::Sprite::svgRasterizations(), before);
}

TEST_F(ScreenShotUtilTest, TheFileWriterMakesTheCopyAndACaptureTakenMeanwhileStays) {
  platform::Screen::Set(1080, 2340);
  platform::GameObject* object = engine->world().CreateObject("ScreenShot");
  auto* camera = object->AddComponent<platform::Camera>();
  object->AddComponent<ScreenShotUtil>()->captureCamera = platform::Ref<platform::Camera>(camera);
  const std::filesystem::path target = ScreenShotUtil::GetPicturePath() + ".png";

  platform::BackgroundWrites::Start();
  std::promise<void> diskFree;
  // Occupies the writer until diskFree is set, so the copy requested next has to queue behind it.
  // share() makes the captured future copyable, and the lambda with it.
  platform::BackgroundWrites::Post([busy = diskFree.get_future().share()] { busy.wait(); });  // a slow disk
  ScreenShotUtil::CopyPictureIfMissing();
  EXPECT_FALSE(std::filesystem::exists(target));  // the caller went on at once
  ScreenShotUtil::CopyPictureIfMissing();         // already on its way: not asked twice
  // The release comes from a second thread because Shot holds this one until the pending copy is
  // done; a release placed after Shot on this thread would never be reached.
  std::thread disk([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    diskFree.set_value();
  });
  ScreenShotUtil::Shot();
  disk.join();
  platform::BackgroundWrites::Stop();
  // 1109 is the capture's height, while the built-in copy would give 512, so the size tells which
  // of the two was written last.
  EXPECT_EQ(PngSize(target), (std::pair{512, 1109}));
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

TEST_F(ScreenShotUtilTest, WithoutTheResourceTheOldPictureStaysAndTheFailureIsLogged) {
  // The folder lacks the resource, so the load fails and the target must be left untouched.
  platform::Files::SetAssetsPath(dir / "no-assets");
  const std::filesystem::path target = ScreenShotUtil::GetPicturePath() + ".png";
  std::ofstream(target) << "previous";
  EXPECT_NO_THROW(ScreenShotUtil::CopyPictureToPicturePath());
  EXPECT_EQ(platform::Files::ReadAll(target), "previous");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Share/vask_pell"));
}

TEST_F(ScreenShotUtilTest, CapturesAre512WideWithTheScreensAspectTruncated) {
  const struct {
    // The height is 512 * height / width with the fraction dropped: 512 * 1920 / 1080 is 910.2 and
    // gives 910, and 512 * 2340 / 1080 is 1109.3 and gives 1109.
    int width, height, pictureHeight;
  } screens[] = {{1080, 1920, 910}, {1080, 2340, 1109}, {720, 1280, 910}, {512, 1024, 1024}, {1440, 2560, 910}};
  for (const auto& s : screens) {
    const platform::Rect rect = ScreenShotUtil::CaptureRect(s.width, s.height);
    EXPECT_EQ(rect, (platform::Rect{0, 0, 512, static_cast<float>(s.pictureHeight)})) << s.width << "x" << s.height;
  }
}

TEST_F(ScreenShotUtilTest, ACaptureRendersTheCaptureCameraIntoTheSharePicture) {
  platform::Screen::Set(1080, 2340);
  platform::GameObject* object = engine->world().CreateObject("ScreenShot");
  auto* camera = object->AddComponent<platform::Camera>();
  // Opaque red makes the expected pixel exact, as this test adds nothing else to draw.
  camera->backgroundColor = {1, 0, 0, 1};
  object->AddComponent<ScreenShotUtil>()->captureCamera = platform::Ref<platform::Camera>(camera);
  ScreenShotUtil::Shot();
  const std::string picture = ScreenShotUtil::GetPicturePath() + ".png";
  EXPECT_EQ(PngSize(picture), (std::pair{512, 1109}));
  auto drawn = platform::Sprite::FromBytes("capture", platform::Files::ReadAll(picture).value_or(""), false);
  ASSERT_TRUE(drawn);
  // A point near the middle of the 512 by 1109 picture, where the camera's background must show.
  EXPECT_EQ(drawn->Image().texture->GetPixel(256, 500), (platform::Rgba{255, 0, 0, 255}));

  object->AddComponent<ShopScreenShotUtil>();
  // ShopScreenShotUtil gets its camera through a separate Camera call, and a shot before that
  // throws.
  EXPECT_THROW(ShopScreenShotUtil::Shot(), std::runtime_error);  // no camera set
  ShopScreenShotUtil::Camera(camera);
  ShopScreenShotUtil::Shot();
  EXPECT_EQ(PngSize(ShopScreenShotUtil::GetPicturePath()), (std::pair{512, 1109}));
}

}  // namespace
