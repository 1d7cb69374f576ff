#pragma once
// The end panel of a knife run: this run's score and the best, restart, home, settings,
// leaderboard, no-ads and rating, and the full-screen advert after a run. The first of
// restart and home locks the panel until it is shown again.
#include "knife/IUI.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace Knife {

class OverUI : public IUI {
 public:
  OverUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);
  ~OverUI() override;

  void ShowLayer() override;
  void AfterShow() override;
  void HideLayer() override;

  void ReStart();
  void Home();
  void Setting();
  void Rank();
  void Noads();
  void Grade();
  void ShowBigAd();
  // The button row: four buttons, or three once no-ads is owned (the no-ads button goes
  // for the rest of this visit).
  void BtnArrange(bool noads);

  bool canClick() const { return mCanClick; }
  bool NoAdsBtnRemove = false;

  static constexpr float kButtonRowY = 86;

 private:
  void PlayState(const char* state);

  Quorbit::KnifeState* mKnifeState_;
  platform::Ref<platform::Animator> mAnimator;
  platform::Ref<platform::GameObject> mNewBestTransform, mBestTransform;
  platform::Ref<platform::Text> mScore, mBestScore;
  platform::Ref<platform::GameObject> mHomeBtn, mSetBtn, mRankBtn, mNoadsBtn, mGradeBtn, mJumpBtn;
  platform::Ref<platform::GameObject> mShadeUI;  // a slot never filled
  bool mCanClick = false;
  bool mChosen = false;  // restart or home has been chosen
  int mShowCount = 0;
};

}  // namespace Knife
