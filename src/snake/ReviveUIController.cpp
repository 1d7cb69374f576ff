/*
 * Runs the timed offer to go on after a death. Enter opens the panel, Enterd starts the countdown
 * once the entry animation is over, and Timer watches the ring drain. A button or the end of the
 * countdown goes through Choose, which plays the exit and lets Exit act on num: 1 shows the video,
 * 2 declines. The video's callbacks then either resume the run or open the end panel.
 */
#include "snake/ReviveUIController.h"

#include "data/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalysisMgr.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/EndUIController.h"
#include "snake/GameController.h"
#include "snake/PanelChildren.h"

namespace Snake {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
constexpr float kHeartSmall = 0.8f;

void Kill(platform::Ref<platform::Tween>& tween) {
  // The handle is cleared as well, so killing twice does no harm.
  if (platform::Tween* t = tween.Get()) t->Kill();
  tween = nullptr;
}

}  // namespace

void ReviveUIController::Start() {
  const auto& routes = TolvaneGame::Tools::Shop::ScreenRoutes::Inst();
  // Where another game is selected, only this component goes; its object stays.
  if (!routes.SelectedGameName || routes.SelectedGameName() != "snake") {
    gameObject()->world().Destroy(this);
    return;
  }
  platform::GameObject* root = gameObject();
  // Parts are found by position, so the order of children must hold: score holder, revive,
  // continue, no thanks. The ring and the heart are children 0 and 1 of the revive button.
  ScoreText = ComponentAt<platform::Text>(ChildAt(root, 0), 0);
  ReviveBtn_ = ChildAt(root, 1);
  ContinueBtn = ChildAt(root, 2);
  NoThanksBtn = ChildAt(root, 3);
  TimeDown = ComponentAt<platform::Image>(ReviveBtn_.Get(), 0);
  Life = ChildAt(ReviveBtn_.Get(), 1);
  Animator_ = root->GetComponent<platform::Animator>();
  // The listeners hold a Ref and look the panel up on each click, so a button that outlives the
  // panel does nothing.
  const platform::Ref<ReviveUIController> self(this);
  const auto wire = [&](platform::GameObject* button, int choice) {
    if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr)
      b->onClick.AddListener([self, choice] {
        if (ReviveUIController* panel = self.Get()) panel->Choose(choice);
      });
  };
  // Both buttons lead to the video.
  wire(ReviveBtn_.Get(), 1);
  wire(ContinueBtn.Get(), 1);
  wire(NoThanksBtn.Get(), 2);
  mChosen = false;
  Play("Enter");
  Invoke("Enterd", kExitDelay);
}

void ReviveUIController::Enter() {
  gameObject()->SetActive(true);
  mChosen = false;
  // On a first opening, before Start has found the animator, this is skipped and Start plays the
  // entry itself; Enterd is thus not scheduled from both places.
  if (Animator_) {
    Play("Enter");
    Invoke("Enterd", kExitDelay);
  }
  if (platform::Image* ring = TimeDown.Get()) ring->fillAmount = 1;
}

void ReviveUIController::Enterd() {
  // Timer keeps polling only while this is set.
  visible = true;
  AnalysisMgr::OnUIEvent("Ads:Ads:Video_Revival_Get");
  if (platform::GameObject* life = Life.Get()) {
    // An earlier pulse may still be running from the last time the panel was open.
    Kill(mLifeAction);
    platform::Transform& heart = life->transform();
    heart.localScale = {kHeartSmall, kHeartSmall, 1};
    platform::Sequence& pulse = platform::Sequence::Create();
    // One loop lasts 0.7 seconds: a rest, 0.15 up to full size, 0.15 back to 0.8, and another
    // rest. It repeats until killed or until the heart's object goes.
    pulse.AppendInterval(0.2)
        .Append(platform::DOScale(heart, 1.0f, 0.15))
        .Append(platform::DOScale(heart, kHeartSmall, 0.15))
        .AppendInterval(0.2)
        .SetLoops(-1)
        .SetLink(*life);
    mLifeAction = &pulse;
  }
  if (platform::Image* ring = TimeDown.Get()) {
    Kill(mRotateAction);
    ring->fillAmount = 1;
    // The ring is the clock itself: it drains evenly, and Timer reads its fill instead of counting
    // time separately.
    mRotateAction = &platform::DOFillAmount(*ring, 0, kRingSeconds).SetEase(platform::Ease::Linear).SetLink(*gameObject());
  }
  Timer();
  // Declining becomes possible only after a delay.
  Invoke("ShowNoThanks", kNoThanksDelay);
}

void ReviveUIController::Timer() {
  if (!visible) return;
  const platform::Image* ring = TimeDown.Get();
  // Polled every 0.1 seconds, so the end is noticed up to about that much late. Without a ring the
  // offer is declined at once.
  if (ring && ring->fillAmount > 0) {
    Invoke("Timer", 0.1);
    return;
  }
  Choose(2);  // time is up
}

void ReviveUIController::Choose(int choice) {
  // The first choice wins: a timeout during the exit animation can't replace a click on revive.
  if (mChosen) return;
  mChosen = true;
  // Kept in num because Exit runs only after the delay.
  num = choice;
  Play("Exit");
  Invoke("Exit", kExitDelay);
}

void ReviveUIController::Exit() {
  if (num == 2) NoThanks();
  else if (num == 1) Continue();
}

void ReviveUIController::Continue() {
  visible = false;
  // D keeps the run frozen during the video. What follows is decided in OnVideoFinishCallBack or
  // OnVideoDefeatCallBack.
  GameController::gameState = GameController::GameState::D;
  TolvaneIAPSDK::showIncentivizedVideoWithPlacement(TolvaneGame::Tools::Shop::Shop::kRewardedPlacement);
}

void ReviveUIController::NoThanks() {
  visible = false;
  if (platform::GameObject* b = NoThanksBtn.Get()) b->SetActive(false);
  if (platform::Image* ring = TimeDown.Get()) ring->fillAmount = 1;
  // Going home during the exit animation has already settled the run to C, and then no end panel
  // may open.
  if (GameController::gameState == GameController::GameState::B) OpenEndPanel();
}

void ReviveUIController::ShowNoThanks() {
  if (platform::GameObject* b = NoThanksBtn.Get()) b->SetActive(true);
}

void ReviveUIController::OnVideoFinishCallBack(std::string) {
  // The offsets keep the day numbers at an even length: day 3 is reported as D10003 and D103.
  const std::string day = std::to_string(Quorbit::GameData::Inst().Day + 10000);
  const std::string fbDay = std::to_string(Quorbit::GameData::Inst().Day + 100);
  AnalysisMgr::OnUIEventNew("Ads:Ads_Day_Video:D" + day + ":Video_Re_Brick");
  AnalysisMgr::OnUIFBEvent("DayVideo_D" + fbDay + "_Re_Brick");
  AnalysisMgr::OnUIEventNew("Ads:Ads:Video_Re_Brick");
  AnalysisMgr::OnUIFBEvent("Video_Re_Brick");
  visible = false;
  // Both animations are stopped before the panel is hidden.
  Kill(mLifeAction);
  Kill(mRotateAction);
  gameObject()->SetActive(false);
  if (GameController* gm = GM.Get()) {
    if (EndUIController* end = gm->EndUI.Get()) end->gameObject()->SetActive(false);
    // Comes last, with the panels out of the way, because it sets the state back to A and play
    // goes on.
    gm->GameContinue();
  }
}

void ReviveUIController::OnVideoDefeatCallBack(std::string) {
  visible = false;
  if (platform::GameObject* b = NoThanksBtn.Get()) b->SetActive(false);
  if (platform::Image* ring = TimeDown.Get()) ring->fillAmount = 1;
  // Doesn't test for B as NoThanks does: Continue has already moved the state to D.
  OpenEndPanel();
}

void ReviveUIController::OpenEndPanel() {
  Kill(mLifeAction);
  Kill(mRotateAction);
  if (GameController* gm = GM.Get()) gm->OpenEndPanel();
}

void ReviveUIController::Update() {
  // Refreshed every frame, as the score is static and announces no change.
  if (platform::Text* score = ScoreText.Get()) score->text = std::to_string(GameController::SCORE);
}

void ReviveUIController::Play(const char* state) {
  if (platform::Animator* animator = Animator_.Get()) animator->Play(state);
}

void ReviveUIController::Reflect(platform::ClassBuilder<ReviveUIController>& c) {
  // Invoke calls Enterd, Timer, Exit and ShowNoThanks by these strings, so a renamed method needs
  // its string changed in both places.
  c.Field("GM", &ReviveUIController::GM)
      .Method("Enterd", &ReviveUIController::Enterd)
      .Method("Timer", &ReviveUIController::Timer)
      .Method("Exit", &ReviveUIController::Exit)
      .Method("ShowNoThanks", &ReviveUIController::ShowNoThanks)
      .Method("OnVideoFinishCallBack", &ReviveUIController::OnVideoFinishCallBack)
      .Method("OnVideoDefeatCallBack", &ReviveUIController::OnVideoDefeatCallBack);
}

}  // namespace Snake
