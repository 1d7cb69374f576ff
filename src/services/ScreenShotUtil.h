#pragma once
// The share picture of all three games, "vask_pell.png" in the persistent data folder: the
// built-in picture until a capture of captureCamera replaces it.
#include <filesystem>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Quorbit {

class ScreenShotUtil : public platform::Component {
 public:
  static ScreenShotUtil* mInstance();
  // The picture's path without extension; callers add ".png". The same text on every call.
  static const std::string& GetPicturePath();
  // Puts the built-in picture "Share/vask_pell" there, over whatever was there, through the
  // file writer (at once while it is off). A missing resource or a failed write is logged:
  // sharing then sends the previous picture.
  static void CopyPictureToPicturePath();
  // Waits until the built-in pictures asked for are in the file: before a capture replaces
  // it and before the picture is shared.
  static void WaitForCopies();
  // The same, only when there is no picture yet: what a player who has not finished a game
  // shares, without writing it again at every launch.
  static void CopyPictureIfMissing();
  // Reads the built-in picture that call would copy, if it would, so the copy starts sooner.
  static void ReadPictureAhead();
  // Captures on the instance; throws when there is no instance, no camera or no write.
  static void Shot();

  // A picture 512 pixels wide with the screen's aspect, from captureCamera.
  void TackCapture();
  void CaptureCamera(const platform::Camera* camera, platform::Rect rect, const std::string& imgPath);
  // The screen's rect at the end of this frame, in 16-bit colour, to mPicturePath as it is.
  platform::Routine oldCaptureCamera(platform::Rect rect);

  platform::Ref<platform::Camera> captureCamera;

  static constexpr float SCREEN_SHOT_WIDTH = 512;
  static constexpr const char* CAPTURE_FILE_NAME = "vask_pell";
  static constexpr const char* kBuiltInPicture = "Share/vask_pell";

  // The capture size for a screen: 512 wide, the height in proportion, both truncated.
  static platform::Rect CaptureRect(int screenWidth, int screenHeight);

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<ScreenShotUtil>& c);
};

}  // namespace Quorbit
