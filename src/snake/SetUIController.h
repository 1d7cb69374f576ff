#pragma once
// The snake game's settings, opened from its end panel: sound and vibration switches,
// feedback mail and sharing, and back to the end panel. Once back is pressed the panel takes
// no more presses until it opens again, so the end panel is never entered twice. The restore
// button is kept, hidden.
#include <array>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"

namespace platform {
class Animator;
class Image;
class Sprite;
}  // namespace platform

namespace Snake {

class EndUIController;

class SetUIController : public platform::Component {
 public:
  static constexpr double kExitDelay = 0.25;

  platform::Ref<EndUIController> EndUI_;
  // [0] on, [1] off.
  std::array<std::shared_ptr<platform::Sprite>, 2> m_SoundSprite, m_ShakeSprike;
  platform::Ref<platform::GameObject> SoundBtn, ShakeBtn, EmailBtn, ShareBtn, RestoreBtn, BackBtn;
  platform::Ref<platform::Animator> Animator_;
  platform::Ref<platform::Image> m_SoundImage, m_ShakeImage;
  int num = 0;

  void Enter();
  void BtnInit();
  void Back();
  // The share text with the best Quorbit score.
  static std::string GetShareText();

  void Sound();
  void Shake();
  void Email();
  void Share();
  void Restore();

  void Start() override;

  static void Reflect(platform::ClassBuilder<SetUIController>& c);

 private:
  void ShowSwitches(bool resize);
  void Play(const char* state);
  bool mLeaving = false;
};

}  // namespace Snake
