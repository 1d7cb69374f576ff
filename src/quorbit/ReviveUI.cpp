/*
 * Offers one revive for a video and carries out the player's choice. Showing the panel starts the
 * pulse, the ring and ReviveBtn's timer together. A tap on revive stops the timer and asks for the
 * video, whose outcome returns through callbacks set in ScreenRoutes: success resumes play,
 * failure takes the same GiveUp path as declining. isLock is shared by the buttons and is released
 * by the outcome or the next showing, so one choice at a time is handled.
 */
#include "quorbit/ReviveUI.h"

#include <cstdint>
#include <string>

#include "data/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "quorbit/EndUI.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/ReviveBtn.h"
#include "quorbit/RoundData.h"
#include "quorbit/ScreenActions.h"
#include "quorbit/SliderController.h"
#include "services/AnalysisMgr.h"
#include "services/ScreenRoutes.h"
#include "services/TolvaneIAPSDK.h"

namespace Quorbit {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::ScreenRoutes;

constexpr const char* kPanel = "revive screen";
constexpr const char* kVideoPlacement = "revive";
constexpr float kPulseSmall = 0.8f;

// Finds the panel afresh at the time of the call and may return null. Delayed and shop callbacks
// use it instead of capturing the panel, which may have gone by then.
ReviveUI* OpenReviveScreen() {
  UIManager* panels = ScreenActions::Panels();
  return panels ? panels->GetUI<ReviveUI>("ReviveUI") : nullptr;
}

// Also empties the reference, so killing the same tween twice does no harm.
void Kill(platform::Ref<platform::Tween>& tween) {
  if (platform::Tween* t = tween.Get()) t->Kill();
  tween = nullptr;
}

}  // namespace

// The routes belong to a shared object that outlives this panel, so they are emptied here.
ReviveUI::~ReviveUI() {
  ScreenRoutes& routes = ScreenRoutes::Inst();
  routes.MainGameReviveShowing = nullptr;
  routes.MainGameShowReviveBtn = nullptr;
  routes.MainGameReviveVedioCallBack = nullptr;
  routes.MainGameReviveVedioDefeatCallBack = nullptr;
  routes.MainGameRestartMusic = nullptr;
}

void ReviveUI::Init() {
  UIBase::Init();
  platform::GameObject* root = UIObj.Get();
  Score = ScreenActions::ComponentAt<platform::Text>(root, "Score/Score", kPanel);
  m_ReviceBtn = ScreenActions::ComponentAt<ReviveBtn>(root, "Revive", kPanel);
  m_ContinueBtn = ScreenActions::Child(root, "Continue", kPanel);
  m_ThanksBtn = ScreenActions::Child(root, "Thanks", kPanel);
  mLife = ScreenActions::Child(root, "Revive/life", kPanel);
  mRotateImg = ScreenActions::ComponentAt<platform::Image>(root, "Revive/ReviveDownTime", kPanel);

  // The revive and continue buttons share one handler, so they do the same thing.
  const auto revive = [this](platform::GameObject& o) { ReviveBtn_OnClick(o); };
  ScreenActions::OnClick(ScreenActions::Child(root, "Revive", kPanel), revive);
  ScreenActions::OnClick(m_ContinueBtn, revive);
  ScreenActions::OnClick(m_ThanksBtn, [this](platform::GameObject& o) { ThanksBtn_OnClick(o); });

  // The video's outcome comes back through the shop while this panel lives.
  ScreenRoutes& routes = ScreenRoutes::Inst();
  routes.MainGameReviveShowing = [] {
    ReviveUI* screen = OpenReviveScreen();
    return screen && screen->IsShow;
  };
  routes.MainGameShowReviveBtn = [] {
    if (ReviveUI* screen = OpenReviveScreen()) screen->ShowReviveBtn();
  };
  routes.MainGameReviveVedioCallBack = [] {
    if (ReviveUI* screen = OpenReviveScreen()) screen->ReviveVedioCallBack();
  };
  routes.MainGameReviveVedioDefeatCallBack = [] {
    if (ReviveUI* screen = OpenReviveScreen()) screen->ReviveVedioDefeatCallBack();
  };
  routes.MainGameRestartMusic = [] { ScreenActions::PlayBackgroundMusic(); };
}

void ReviveUI::OnShow(const UIParams& param) {
  UIBase::OnShow(param);
  if (Score) Score->text = std::to_string(RoundData::Inst().TotalScore);
  if (m_ReviceBtn) m_ReviceBtn->gameObject()->SetActive(true);
  AnalysisMgr::OnUIEvent("Ads:Ads:Video_Revival_Get");
  // False leaves the decline button to the timer, which shows it when three seconds are left.
  if (m_ReviceBtn) m_ReviceBtn->ReviveShow(false);
  isLock = false;
  // While this is set, ShowReviveBtn does nothing, so the offer is not started a second time.
  ReviceBtnShow = true;

  // Ends a pulse left from an earlier showing; otherwise two would scale the same heart.
  StopPulse();
  if (platform::GameObject* life = mLife.Get()) {
    platform::Transform& heart = life->transform();
    heart.localScale = {kPulseSmall, kPulseSmall, 1};
    // One beat lasts 0.2 + 0.15 + 0.15 + 0.2 = 0.7 seconds: rest, grow to full size, shrink to
    // 0.8, rest. It repeats until StopPulse kills it.
    platform::Sequence& pulse = platform::Sequence::Create();
    pulse.AppendInterval(0.2)
        .Append(platform::DOScale(heart, 1.0f, 0.15))
        .Append(platform::DOScale(heart, kPulseSmall, 0.15))
        .AppendInterval(0.2)
        .SetLoops(-1)
        .SetLink(*life);
    mLifeAction = platform::Ref<platform::Tween>(&pulse);
  }

  if (platform::Image* ring = mRotateImg.Get()) {
    ring->fillAmount = 1;
    // The ring is drawn by its own tween and not from the timer's seconds, so StopCountDown has to
    // stop both.
    Kill(mRotateAction);
    mRotateAction = platform::Ref<platform::Tween>(&platform::DOFillAmount(*ring, 0, kRingSeconds).SetEase(platform::Ease::Linear));
  }
}

void ReviveUI::OnHide(bool jumpExitAni, std::function<void()> cb, const UIParams& param) {
  if (m_ReviceBtn && m_ReviceBtn->gameObject()->activeSelf()) {
    StopPulse();
    StopCountDown();
    if (m_ThanksBtn) m_ThanksBtn->SetActive(false);
  }
  UIBase::OnHide(jumpExitAni, std::move(cb), param);
}

// Offers the revive again without reopening the panel. It is refused once a revive has been used
// or while the offer is already marked as shown. Passing true keeps the timer from showing the
// decline button.
void ReviveUI::ShowReviveBtn() {
  LevelController* levels = LevelController::Inst();
  if ((levels && levels->ReviveCount > 0) || ReviceBtnShow) return;
  AnalysisMgr::OnUIEvent("Ads:Ads:Video_Revival_Get");
  ReviceBtnShow = true;
  if (m_ReviceBtn) m_ReviceBtn->ReviveShow(true);
}

void ReviveUI::ShowHomeBtn() {
  if (m_ThanksBtn) m_ThanksBtn->SetActive(true);
}

// Locks the panel until the outcome is known and stops the timer, which would otherwise open the
// end screen while the video plays.
void ReviveUI::ReviveBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  isLock = true;
  ScreenActions::PlayButtonSound();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_END_REPLAY);
  StopCountDown();
  if (m_ThanksBtn) m_ThanksBtn->SetActive(false);
  // With a video ready, the handler ends here and the outcome arrives through the routes. Without
  // one, the failure callback is called after a short delay.
  if (TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement(kVideoPlacement) == 1) {
    if (ScreenActions::SoundOn()) {
      platform::AudioListener::pause(false);
      ScreenActions::StopBackgroundMusic();
    }
    TolvaneIAPSDK::showIncentivizedVideoWithPlacement(kVideoPlacement);
    return;
  }
  if (ScreenActions::SoundOn()) {
    platform::AudioListener::pause(false);
    ScreenActions::PlayBackgroundMusic();
  }
  ScreenActions::After(kNoVideoDelay, [] {
    if (ReviveUI* screen = OpenReviveScreen()) screen->ReviveVedioDefeatCallBack();
  });
}

// Brings the game back. The manager is put in WAIT and revived before the playing panel opens and
// its bar is reset; the round itself starts after a delay. ReviveCount becomes 1, which blocks a
// further offer in ShowReviveBtn.
void ReviveUI::ReviveVedioCallBack() {
  isLock = false;
  GameMgr* manager = GameMgr::Inst();
  if (manager) {
    manager->PlayingState = PlayingState::WAIT;
    manager->GameRevive();
  }
  if (LevelController* levels = LevelController::Inst()) levels->ReviveCount = 1;
  if (UIManager* panels = ScreenActions::Panels()) {
    PlayingUI* playing = panels->OpenUI<PlayingUI>("PlayingUI", true);
    if (playing && playing->m_SliderCon) playing->m_SliderCon->ResetSlider();
  }
  ScreenActions::After(kStartRoundDelay, [] {
    if (GameMgr* manager = GameMgr::Inst()) manager->StartRound();
  });
  OnHide(false, nullptr, {});
}

void ReviveUI::ReviveVedioDefeatCallBack() {
  isLock = false;
  GiveUp();
}

void ReviveUI::ThanksBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  isLock = true;
  GiveUp();
}

// The common way out for declining and for a failed video. It stops the timer first, so that
// cannot open the end screen as well, and passes the same argument 1 as the timer does at zero.
void ReviveUI::GiveUp() {
  StopPulse();
  StopCountDown();
  GameData& data = GameData::Inst();
  // FirstEnd is reported only the first time, as the flag is set right after.
  if (!data.FirstEnd) {
    AnalysisMgr::OnUIFBEvent("FirstEnd");
    data.FirstEnd = true;  // the end screen saves it
  }
  if (UIManager* panels = ScreenActions::Panels()) panels->OpenUI<EndUI>("EndUI", false, nullptr, {int32_t{1}});
  OnHide(false, nullptr, {});
}

void ReviveUI::StopPulse() {
  Kill(mLifeAction);
  // A pulse killed midway leaves the heart somewhere between 0.8 and 1, so its full size is
  // restored.
  if (mLife) mLife->transform().localScale = {1, 1, 1};
}

void ReviveUI::StopCountDown() {
  Kill(mRotateAction);
  // Also cancels a count that is still waiting out its start delay.
  if (m_ReviceBtn) m_ReviceBtn->ReviveHide();
}

}  // namespace Quorbit
