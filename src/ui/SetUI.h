#pragma once
// The settings board: sound and vibration switches, feedback e-mail, sharing, and a back
// button to wherever it was opened from. After back, taps are ignored until it shows again
// (vibration and restore excepted). The restore button is kept, hidden.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/UIBase.h"

namespace Quorbit {

class SetUI : public UIBase {
 public:
  // [0] on, [1] off.
  std::array<std::shared_ptr<platform::Sprite>, 2> m_SoundSprite, m_ShakeSprike;
  platform::Ref<platform::Image> m_SoundImage, m_ShakeImage;
  platform::Ref<platform::GameObject> m_SoundBtn, m_EmailBtn, m_RestoreBtn, m_ShareBtn, m_ShakeBtn, m_BackBtn;
  bool mSkip = false;

  // Where back goes when the board was opened from the Quorbit game's end screen; the
  // Quorbit game sets it while its manager exists (it opens "EndUI" with the parameter 0).
  static inline std::function<void()> ReturnToQuorbitEndUI;

  void Init() override;
  void OnShow(const UIParams& param) override;
  void BtnInit();
  void EventSgin();
  void BtnArrange() {}

  void AudioBtn_OnClick(platform::GameObject& clicked);
  void ShakeBtn_OnClick(platform::GameObject& clicked);
  void EmailBtn_OnClick(platform::GameObject& clicked);
  void ShareBtn_OnClick(platform::GameObject& clicked);
  void RestoreBtn_OnClick(platform::GameObject& clicked);
  void BackBtn_OnClick(platform::GameObject& clicked);

  // The share text with the best Quorbit score.
  static std::string GetShareText();

 private:
  void ShowSound(bool resize);
  void ShowShake(bool resize);
};

}  // namespace Quorbit
