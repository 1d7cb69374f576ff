#pragma once
// The knife game's settings panel: sound and vibration switches, feedback mail and share.
// Restore is not offered here.
#include <string>

#include "knife/IUI.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

namespace Knife {

class SetUI : public IUI {
 public:
  SetUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);

  void ShowLayer() override;
  void AfterShow() override;
  void RefreshImgShow();

  void Back();
  void Email();
  void Share();
  void Restore();
  void Sound();
  void Shake();
  static std::string GetShareText();

  bool canClick() const { return mCanClick; }

 private:
  platform::Ref<platform::GameObject> mShakeBtn, mSoundBtn;
  platform::Ref<platform::Image> mShakeImg, mSoundImg;
  platform::Ref<platform::Animator> mAnimator;
  bool mCanClick = false;
};

}  // namespace Knife
