#pragma once
// The head-up panel of a knife run: score, stage number and dots (or the boss label), the
// row of knives still to throw, and the touch area that throws.
#include <memory>
#include <vector>

#include "knife/IUI.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Knife {

class GameUI : public IUI {
 public:
  GameUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);

  void AfterShow() override;
  void Reset();
  void InitRemainKnifeCount();
  void SetStage();
  void KnifeCountSubstract();
  void AddScore();
  void Replay();
  void NextLevel();
  void Over();

  int NowRemainKnife() const { return mNowRemainKnife; }
  const std::vector<platform::Ref<platform::Image>>& knifeIcons() const { return mLevelImgs; }

 private:
  std::shared_ptr<platform::Prefab> mPrefabRemainKnife;
  platform::Ref<platform::GameObject> mHeadUI, mRemainKnifes, mLevel, mBossLabel;
  std::vector<platform::Ref<platform::Image>> mLevelChildren;
  platform::Ref<platform::Text> mScoreTxt, mStageTxt;
  std::vector<platform::Ref<platform::Image>> mLevelImgs;
  std::shared_ptr<platform::Sprite> mSpriteRemain1, mSpriteRemain2;
  const platform::Color mlevelColor{240 / 255.0f, 233 / 255.0f, 6 / 255.0f, 1};
  int mMaxRemainKnife = 0;
  int mNowRemainKnife = 0;
};

}  // namespace Knife
