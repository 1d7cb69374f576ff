#pragma once
// The revive offer after a failed throw: a five-second ring, the video button, and home
// once the offer has been seen for a while; the video's result ends or resumes the run.
#include "knife/IUI.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Knife {

class ContinueUI : public IUI {
 public:
  ContinueUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);

  void ShowLayer(int count);
  void AfterShow() override;
  void HideLayer() override;
  void Update() override;
  void Continue();
  void Over();

  int showVedioCount() const { return mShowVedioCount; }
  bool canClick() const { return mCanClick; }

 private:
  using IUI::ShowLayer;

  platform::Ref<platform::GameObject> mRect, mHomeBtn, mLife, mScoreTransform, mSecondTxt;
  platform::Ref<platform::Text> mScore, mHintTxt;
  platform::Ref<platform::Image> mRotateImg;
  platform::Ref<platform::Tween> mRotateAction, mLifeAction, mEntry;
  int mShowVedioCount = 1;
  bool mCanClick = false;
  float mTimer = 5;
};

}  // namespace Knife
