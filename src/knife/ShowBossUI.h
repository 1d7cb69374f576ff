#pragma once
// The boss intro at the start of a boss stage: its name, its rarity, its picture's entry.
#include "knife/IUI.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Knife {

class ShowBossUI : public IUI {
 public:
  ShowBossUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);
  void ShowLayer() override;
  void AfterShow() override;

 private:
  platform::Ref<platform::GameObject> mRect, mXiyoudu;
  platform::Ref<platform::CanvasGroup> mRectGroup;
  platform::Ref<platform::Text> mBossName, mXiyouduTxt;
  platform::Ref<platform::SkeletonGraphic> mBossSpine;
};

}  // namespace Knife
