/*
 * Presents the revive offer and turns the player's answer into a resumed or a finished run.
 * ShowLayer sets the texts and shrinks the parts that AfterShow grows back by tween while it
 * starts the countdown. mCanClick guards both ways out: the entry tween raises it, and Continue or
 * Over lowers it, so one showing takes one answer. Continue only asks for the video; the result
 * arrives through ParamManager's continueRewardState, which Update polls.
 */
#include "knife/ContinueUI.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "knife/AudioManager.h"
#include "knife/GameController.h"
#include "knife/ParamManager.h"
#include "knife/UIController.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/PointerListener.h"
#include "services/AnalysisMgr.h"
#include "services/TolvaneIAPSDK.h"

namespace Knife {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

constexpr float kOfferSeconds = 5;

// Empties the reference as well, so a second call finds nothing to kill.
void Kill(platform::Ref<platform::Tween>& tween) {
  if (platform::Tween* t = tween.Get()) t->Kill();
  tween = nullptr;
}

void Scale(const platform::Ref<platform::GameObject>& object, float scale) {
  if (platform::GameObject* o = object.Get()) o->transform().localScale = {scale, scale, 1};
}

}  // namespace

ContinueUI::ContinueUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root) {
  // Without a root the references stay empty, which is why later methods test each one before use.
  if (!root) return;
  mRect = Child("Rect");
  mScore = ComponentAt<platform::Text>("Rect/Score/Score");
  mHomeBtn = Child("Rect/Home");
  mRotateImg = ComponentAt<platform::Image>("Rect/Revive/ReviveDownTime");
  mLife = Child("Rect/Revive/life");
  mHintTxt = ComponentAt<platform::Text>("Rect/Revive/Hint");
  mScoreTransform = Child("Rect/Score");
  mSecondTxt = Child("Rect/SecondTxt");
  for (const char* button : {"Rect/Revive", "Rect/Continue"})
    if (platform::GameObject* b = Child(button)) platform::PointerListener::Get(*b).onClick = [go = Guarded([this] { Continue(); })](platform::GameObject&) { go(); };
  if (platform::GameObject* home = mHomeBtn.Get())
    platform::PointerListener::Get(*home).onClick = [go = Guarded([this] { Over(); })](platform::GameObject&) { go(); };
}

void ContinueUI::ShowLayer(int count) {
  IUI::ShowLayer();
  mShowVedioCount = count;
  // Only a count of exactly 2 selects the second-revive look; 0 gets the first wording too.
  const bool second = count == 2;
  if (platform::Text* hint = mHintTxt.Get()) {
    hint->text = second ? "WATCH A VIDEO TO REVIVE AGAIN?" : "WATCH A VIDEO TO CONTINUE?";
    hint->color = second ? platform::Color{1, 254 / 255.0f, 133 / 255.0f, 1} : platform::Color{80 / 255.0f, 160 / 255.0f, 187 / 255.0f, 1};
  }
  if (platform::GameObject* t = mSecondTxt.Get()) t->SetActive(second);
  if (platform::GameObject* s = mScoreTransform.Get()) s->SetActive(!second);
  // These are the starting sizes for the tweens in AfterShow: the panel and home button grow from
  // 0 to 1, and the life icon pulses between 0.8 and 1.
  Scale(mRect, 0);
  Scale(mHomeBtn, 0);
  Scale(mLife, 0.8f);
}

void ContinueUI::AfterShow() {
  // The ring merely pictures the countdown; mTimer, counted down in Update, is what ends the
  // offer.
  mTimer = kOfferSeconds;
  if (platform::Image* ring = mRotateImg.Get()) {
    Kill(mRotateAction);
    ring->fillAmount = 1;
    mRotateAction = &platform::DOFillAmount(*ring, 0, kOfferSeconds).SetEase(platform::Ease::Linear);
  }
  if (platform::Text* score = mScore.Get()) score->text = std::to_string(ParamManager::GetInstance().KnifeScore);
  platform::GameObject* root = mRoot.Get();
  if (!root) return;
  Kill(mEntry);
  platform::Sequence& entry = platform::Sequence::Create();
  // With the panel present, clicks open at 0.2 + 0.25 = 0.45 s, and the home button starts to grow
  // 2 s later, at 2.45 s.
  entry.AppendInterval(0.2);
  if (platform::GameObject* rect = mRect.Get())
    entry.Append(platform::DOScale(rect->transform(), 1, 0.25).SetEase(platform::Ease::OutBack));
  entry.AppendCallback(Guarded([this] {
    AudioManager::PlaySoundIfAny(1);
    mCanClick = true;
  }));
  entry.AppendInterval(2);
  if (platform::GameObject* home = mHomeBtn.Get()) entry.Append(platform::DOScale(home->transform(), 1, 0.25));
  entry.SetLink(*root);
  mEntry = &entry;

  Kill(mLifeAction);
  if (platform::GameObject* life = mLife.Get()) {
    platform::Sequence& pulse = platform::Sequence::Create();
    pulse.AppendInterval(0.2)
        .Append(platform::DOScale(life->transform(), 1, 0.15))
        .Append(platform::DOScale(life->transform(), 0.8f, 0.15))
        .AppendInterval(0.2)
        .SetLoops(-1)
        .SetLink(*life);
    mLifeAction = &pulse;
  }
}

void ContinueUI::HideLayer() {
  IUI::HideLayer();
  // The pulse loops without end, so it has to be stopped by hand when the layer hides.
  Kill(mLifeAction);
}

void ContinueUI::Update() {
  IUI::Update();
  if (mIfShow) {
    mTimer -= static_cast<float>(platform::kFixedDeltaTime);
    if (mTimer <= 0) Over();  // does nothing while a video is on its way
  }
  ParamManager& params = ParamManager::GetInstance();
  // Polled outside the mIfShow test, so a result counts even if the layer is not showing.
  // Resetting the state to 0 first makes each result act once.
  if (params.continueRewardState == 1) {
    params.continueRewardState = 0;
    HideLayer();
    if (mGameController) {
      // CreateShootKnife returns at once while mIsGameOver is set, so the flag must be cleared
      // first.
      mGameController->mIsGameOver = false;
      mGameController->CreateShootKnife();
    }
  } else if (params.continueRewardState == -1) {
    params.continueRewardState = 0;
    HideLayer();
    // Calls the UI controller directly because this class's own Over() would return: Continue has
    // already lowered mCanClick.
    mUIController.Over();
  }
}

void ContinueUI::Continue() {
  if (!mCanClick) return;
  // Lowered before the request, so a second tap cannot ask for another video and the countdown
  // cannot end the run meanwhile.
  mCanClick = false;
  TolvaneIAPSDK::showIncentivizedVideoWithPlacement("revive");
  if (mShowVedioCount == 2) {
    AnalysisMgr::OnUIFBEvent("Video_ReSecond_Knife");
    AnalysisMgr::OnUIEventNew("Ads:Ads:Video_ReSecond_Knife");
  } else {
    AnalysisMgr::OnUIFBEvent("Video_Re_Knife");
    AnalysisMgr::OnUIEventNew("Ads:Ads:Video_Re_Knife");
  }
  // The day number the app counted at start, so the events keep their fixed width.
  const int day = std::max(1, Quorbit::GameData::Inst().Day);
  // Day 3 is sent as D103 here and as D10003 below; a day of 0 counts as day 1.
  AnalysisMgr::OnUIFBEvent("DayVideo_D" + std::to_string(day + 100) + "_Re_Knife");
  AnalysisMgr::OnUIEventNew("Ads:Ads_Day_Video:D" + std::to_string(day + 10000) + ":Video_Re_Knife");
}

void ContinueUI::Over() {
  if (!mCanClick) return;
  mCanClick = false;
  HideLayer();
  mUIController.Over();
}

}  // namespace Knife
