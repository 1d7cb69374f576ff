#pragma once
// A second capture, "ShopLotteryShare.png" in the persistent data folder, for a lottery
// share the shop may offer; no screen takes it yet.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

class ShopScreenShotUtil : public platform::Component {
 public:
  static ShopScreenShotUtil* mInstance();
  // The full path, extension included; the same text on every call.
  static const std::string& GetPicturePath();
  // Captures on the instance; throws when there is no instance, no camera or no write.
  static void Shot();
  // The instance's captureCamera (nullptr without an instance).
  static platform::Camera* Camera();
  static void Camera(platform::Camera* camera);

  void TackCapture();
  void CaptureCamera(const platform::Camera* camera, platform::Rect rect, const std::string& imgPath);

  platform::Ref<platform::Camera> captureCamera;

  static constexpr float SCREEN_SHOT_WIDTH = 512;
  static constexpr const char* CAPTURE_FILE_NAME = "ShopLotteryShare.png";

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<ShopScreenShotUtil>& c);
};
