#pragma once
// The boss-defeated panel: the defeat picture and the bonus counting up, one a step.
#include "knife/IUI.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Knife {

class KillBossUI : public IUI {
 public:
  KillBossUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);
  void ShowLayer() override;
  void AfterShow() override;
  void Update() override;
  int shownBonus() const { return mNowBossAddScore; }

 private:
  platform::Ref<platform::GameObject> mRect;
  platform::Ref<platform::CanvasGroup> mRectGroup;
  platform::Ref<platform::Text> mAddScoreTxt;
  platform::Ref<platform::SkeletonGraphic> mBossSpine;
  int mNowBossAddScore = 0;
  int mBossAddScore = 0;  // the cleared boss's bonus, kept from the showing
  float mTimer = 0.01f;
  bool mStartScoreAction = false;
};

}  // namespace Knife
