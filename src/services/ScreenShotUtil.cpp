/*
 * Produces the PNG that the games share, either by drawing a built-in sprite on the background
 * file writer or by rendering a camera. Shot and the built-in copy write the same file, so a
 * counter of unfinished copies tells a capture whether it must flush the writer first. The
 * component in the scene registers itself in Awake and Shot reaches its camera through that
 * pointer, while the copy functions work without an instance.
 */
#include "services/ScreenShotUtil.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "services/CapturePicture.h"

namespace Quorbit {

namespace {
ScreenShotUtil* gInstance = nullptr;
// Atomic because the caller raises it and the file writer's job lowers it.
std::atomic<int> gCopiesPending{0};  // built-in pictures still on their way to the file

// Round a channel to `bits` and back to 8, as a 16-bit picture stores it.
uint8_t Quantize(uint8_t value, int bits) {
  // With 5 bits there are 31 steps: 200 becomes (6200 + 127) / 255 = 24, then 24 * 255 / 31 = 197.
  // The 127 rounds to the nearest step, and 0 and 255 come back unchanged.
  const int levels = (1 << bits) - 1;
  return static_cast<uint8_t>((value * levels + 127) / 255 * 255 / levels);
}
}  // namespace

ScreenShotUtil* ScreenShotUtil::mInstance() { return gInstance; }

const std::string& ScreenShotUtil::GetPicturePath() {
  static Quorbit::CapturePicture::DataFilePath mPicturePath(CAPTURE_FILE_NAME);
  return mPicturePath.Get();
}

void ScreenShotUtil::CopyPictureToPicturePath() {
  auto sprite = platform::Resources::LoadSprite(kBuiltInPicture);
  if (sprite) sprite->UseOffScreen();
  if (!sprite) {
    platform::Log::Error(std::string("no built-in share picture ") + kBuiltInPicture);
    return;
  }
  // Drawing and packing the picture takes tens of milliseconds: at a first launch it would
  // hold up the first frame, so the file writer does it.
  ++gCopiesPending;
  // The count is raised before posting, so a WaitForCopies straight after this call cannot miss
  // the job. The draw job and the path are prepared by the caller; drawing and writing happen
  // inside the job.
  platform::BackgroundWrites::Post([draw = sprite->RasterJob(sprite->rect().width), path = GetPicturePath() + ".png"] {
    try {
      const std::shared_ptr<platform::Texture> picture = draw();
      if (!picture) throw std::runtime_error("the picture did not draw");
      CapturePicture::WritePng(*picture, path);
    } catch (const std::exception& e) {
      platform::BackgroundWrites::ReportFailure(std::string("cannot copy the share picture: ") + e.what());
    }
    // Reached after a caught failure too. A count left above zero would make CopyPictureIfMissing
    // skip its copy from then on.
    --gCopiesPending;
  });
}

void ScreenShotUtil::WaitForCopies() {
  if (gCopiesPending > 0) platform::BackgroundWrites::Flush();
}

void ScreenShotUtil::CopyPictureIfMissing() {
  std::error_code ec;
  // A pending copy may not have created its file yet, so the count is checked first to avoid
  // queuing a second one. If the existence test itself fails it reads as missing, and the copy is
  // made.
  if (gCopiesPending == 0 && !std::filesystem::exists(GetPicturePath() + ".png", ec)) CopyPictureToPicturePath();
}

void ScreenShotUtil::ReadPictureAhead() {
  std::error_code ec;
  if (std::filesystem::exists(GetPicturePath() + ".png", ec)) return;
  if (auto sprite = platform::Resources::LoadSprite(kBuiltInPicture)) sprite->UseOffScreen();
}

void ScreenShotUtil::Shot() {
  if (!gInstance) throw std::runtime_error("no ScreenShotUtil in the scene");
  gInstance->TackCapture();
}

platform::Rect ScreenShotUtil::CaptureRect(int screenWidth, int screenHeight) {
  // A 1024 x 1536 screen gives a scale of 0.5 and a rect of 512 x 768.
  const float scale = SCREEN_SHOT_WIDTH / static_cast<float>(screenWidth);
  return {0, 0, static_cast<float>(static_cast<int>(scale * static_cast<float>(screenWidth))),
          static_cast<float>(static_cast<int>(scale * static_cast<float>(screenHeight)))};
}

void ScreenShotUtil::TackCapture() {
  CaptureCamera(captureCamera.Get(), CaptureRect(platform::Screen::width(), platform::Screen::height()),
                GetPicturePath() + ".png");
}

void ScreenShotUtil::CaptureCamera(const platform::Camera* camera, platform::Rect rect, const std::string& imgPath) {
  WaitForCopies();  // the built-in picture must not land over the capture
  CapturePicture::CaptureToPng({camera}, rect, imgPath);
}

platform::Routine ScreenShotUtil::oldCaptureCamera(platform::Rect rect) {
  co_await platform::WaitForEndOfFrame{};
  std::vector<const platform::Camera*> cameras;
  for (platform::Camera* camera : platform::Camera::allCameras()) cameras.push_back(camera);
  std::string why;
  auto screen = platform::CaptureCameras(platform::Engine::Current().world(), cameras, platform::Screen::width(),
                                         platform::Screen::height(), &why);
  if (!screen) throw std::runtime_error("cannot read the screen: " + why);
  WaitForCopies();
  const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
  std::vector<platform::Rgba> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Rows are flipped here. With a screen 100 high and a rect at y 10 of height 20, output row 0
  // reads screen row 99 - 29 = 70 from the top, and output row 19 reads row 89.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // rect counts from the bottom of the screen, the picture from the top.
      const platform::Rgba p = screen->GetPixel(static_cast<int>(rect.x) + x,
                                                screen->height() - 1 - (static_cast<int>(rect.y) + height - 1 - y));
      // Green keeps 6 bits and the others 5, the usual 16-bit layout; alpha is forced to opaque.
      pixels.push_back({Quantize(p.r, 5), Quantize(p.g, 6), Quantize(p.b, 5), 255});
    }
  CapturePicture::WritePng(*platform::Texture::FromPixels(width, height, std::move(pixels)), GetPicturePath());
}

void ScreenShotUtil::Awake() { gInstance = this; }

void ScreenShotUtil::OnDestroy() {
  // A newer instance may already have taken the pointer in its Awake, and must keep it.
  if (gInstance == this) gInstance = nullptr;
}

void ScreenShotUtil::Reflect(platform::ClassBuilder<ScreenShotUtil>& c) {
  c.Field("captureCamera", &ScreenShotUtil::captureCamera);
}

}  // namespace Quorbit
