/*
 * Renders one camera to a PNG through CapturePicture. Awake puts the component in gInstance, which
 * the static calls use, so Shot works only between Awake and OnDestroy. Shot runs TackCapture,
 * which passes the camera, a rectangle made from the current screen size and the fixed path to
 * CaptureCamera.
 */
#include "services/ShopScreenShotUtil.h"

#include <filesystem>
#include <stdexcept>

#include "platform/files/Files.h"
#include "platform/render/Screen.h"
#include "services/CapturePicture.h"
#include "services/ScreenShotUtil.h"

namespace {
ShopScreenShotUtil* gInstance = nullptr;
}

ShopScreenShotUtil* ShopScreenShotUtil::mInstance() { return gInstance; }

const std::string& ShopScreenShotUtil::GetPicturePath() {
  static Quorbit::CapturePicture::DataFilePath mPicturePath(CAPTURE_FILE_NAME);
  return mPicturePath.Get();
}

void ShopScreenShotUtil::Shot() {
  if (!gInstance) throw std::runtime_error("no ShopScreenShotUtil in the scene");
  gInstance->TackCapture();
}

platform::Camera* ShopScreenShotUtil::Camera() { return gInstance ? gInstance->captureCamera.Get() : nullptr; }

void ShopScreenShotUtil::Camera(platform::Camera* camera) {
  // Without an instance the camera is dropped, not kept for a later one.
  if (gInstance) gInstance->captureCamera = platform::Ref<platform::Camera>(camera);
}

void ShopScreenShotUtil::TackCapture() {
  CaptureCamera(captureCamera.Get(),
                Quorbit::ScreenShotUtil::CaptureRect(platform::Screen::width(), platform::Screen::height()),
                GetPicturePath());
}

void ShopScreenShotUtil::CaptureCamera(const platform::Camera* camera, platform::Rect rect,
                                       const std::string& imgPath) {
  Quorbit::CapturePicture::CaptureToPng({camera}, rect, imgPath);
}

void ShopScreenShotUtil::Awake() { gInstance = this; }

void ShopScreenShotUtil::OnDestroy() {
  // The check matters when a second component has woken since: destroying the older one must not
  // clear the newer.
  if (gInstance == this) gInstance = nullptr;
}

void ShopScreenShotUtil::Reflect(platform::ClassBuilder<ShopScreenShotUtil>& c) {
  c.Field("captureCamera", &ShopScreenShotUtil::captureCamera);
}
