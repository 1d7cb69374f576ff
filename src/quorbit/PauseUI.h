#pragma once
// The pause screen over a running Quorbit game: continue it, restart it, go home, or switch
// the sound. The playing screen's pause button has frozen the game before this opens.
#include <array>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/UIBase.h"

namespace Quorbit {

class PauseUI : public UIBase {
 public:
  platform::Ref<platform::GameObject> m_ContinueBtn, m_HomeBtn, m_RestartBtn;
  platform::Ref<platform::Image> m_SoundImage;
  // [0] sound on, [1] sound off.
  std::array<std::shared_ptr<platform::Sprite>, 2> m_SoundSprite;
  // Continue, restart or home has acted; cleared when the screen shows again.
  bool mSkip = false;

  // The sound button's two pictures, "Sound" below the screen's root shows one of.
  static std::array<std::shared_ptr<platform::Sprite>, 2> SoundSprites();
  static constexpr const char* kSoundButton = "Sound";

  void Init() override;
  void OnShow(const UIParams& param) override;

  void ContinueBtn_OnClick(platform::GameObject& clicked);
  void RestartBtn_OnClick(platform::GameObject& clicked);
  void HomeBtn_OnClick(platform::GameObject& clicked);
  void SoundBtn_OnClick(platform::GameObject& clicked);

  static constexpr float kContinueDelay = 0.1f;
  static constexpr float kRestartDelay = 0.2f;

 private:
  void ShowSound();
};

}  // namespace Quorbit
