/*
 * Runs the panel shown after a run. Start finds the widgets, wires the buttons, shows the score,
 * reports the end of the game, then handles the advert, saves and plays the entry animation.
 * Restart, settings and home pass through Choose(), so one choice is taken at a time; the first
 * two play an exit animation and then let Exit() act on num. Advert timing lives in
 * GameController's static flags and counters, which outlast the panel.
 */
#include "snake/EndUIController.h"

#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalysisMgr.h"
#include "services/AppShare.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/GameController.h"
#include "snake/PanelChildren.h"
#include "snake/SetUIController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::Shop;
constexpr const char* kBigAdPlacement = "startGame";
constexpr int kBigAdInterval = 10;
// A finished run counts as this much play towards the next advert.
constexpr float kRunCredit = 15;
// The row's buttons sit on this line of their holder.
constexpr float kRowY = 86;

// A missing shop counts as not owned, so adverts stay on.
bool NoAdsOwned() {
  const Shop* shop = Shop::Inst();
  return shop && shop->IsNoAds();
}

}  // namespace

void EndUIController::Start() {
  platform::GameObject* root = gameObject();
  // Widgets are found by child index, so the order of the panel's children must match these
  // numbers.
  NewBest = ComponentAt<platform::Text>(ChildAt(root, 1), 0);
  Score = ComponentAt<platform::Text>(ChildAt(root, 1), 1);
  BestScore = ComponentAt<platform::Text>(ChildAt(root, 2), 0);
  RestartBtn = ChildAt(root, 3);
  HomeBtn = ChildAt(root, 4);
  platform::GameObject* row = ChildAt(root, 5);
  SetBtn = ChildAt(row, 1);
  RankBtn = ChildAt(row, 2);
  NoAdsBtn = ChildAt(row, 3);
  ShareBtn = ChildAt(row, 4);
  GradeBtn = ChildAt(row, 5);
  Animator_ = root->GetComponent<platform::Animator>();
  // Listeners hold a Ref and ask it on each press, so one that fires after the panel is gone does
  // nothing.
  const platform::Ref<EndUIController> self(this);
  const auto wire = [&](platform::GameObject* button, void (*press)(EndUIController&)) {
    if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr)
      b->onClick.AddListener([self, press] {
        if (EndUIController* panel = self.Get()) press(*panel);
      });
  };
  wire(RestartBtn.Get(), [](EndUIController& p) {
    if (!p.Choose()) return;
    // num is read later, when the delayed Exit() runs: 1 restarts and 2 opens the settings.
    p.num = 1;
    p.Play("Exit");
    p.Invoke("Exit", kExitDelay);
  });
  wire(SetBtn.Get(), [](EndUIController& p) {
    if (!p.Choose()) return;
    p.num = 2;
    p.Play("Exit");
    p.Invoke("Exit", kExitDelay);
  });
  wire(HomeBtn.Get(), [](EndUIController& p) {
    if (p.Choose()) p.Invoke("Home", kHomeDelay);
  });
  // These four skip Choose(): they leave the panel open and can be pressed again.
  wire(RankBtn.Get(), [](EndUIController& p) { p.Rank(); });
  wire(NoAdsBtn.Get(), [](EndUIController& p) { p.NoAds(); });
  wire(GradeBtn.Get(), [](EndUIController& p) { p.Grade(); });
  wire(ShareBtn.Get(), [](EndUIController& p) { p.Share(); });
  // A purchase made from this panel closes the row up at once.
  TolvaneGame::Tools::Shop::ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds = [self] {
    if (EndUIController* panel = self.Get()) panel->BtnArrange(true);
  };

  // The best shown is the one this run had to beat; a tie counts as a new best.
  const int score = GameController::SCORE;
  const int best = GameController::BESTSCORE;
  if (platform::Text* t = Score.Get()) t->text = std::to_string(score);
  if (platform::Text* t = BestScore.Get()) t->text = std::to_string(best);
  if (platform::Text* t = NewBest.Get()) t->text = score >= best ? "NEW BEST" : "";
  if (GameController* gm = GM.Get()) gm->GameOver();
  ShowBigAds();
  // The run's record is saved again with the day flags the advert may have set, so an app
  // killed now does not report the day's first advert twice.
  Quorbit::ConfigHelper::SeveConfig();
  BtnArrange(NoAdsOwned());
  Play("Enter");
}

void EndUIController::OnDestroy() {
  // The hook sits in a shared object that outlives the panel, so it is cleared here and a later
  // purchase does not call into a panel that is gone.
  TolvaneGame::Tools::Shop::ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds = nullptr;
}

void EndUIController::BtnArrange(bool noads) {
  const auto place = [](const platform::Ref<platform::GameObject>& button, float x) {
    if (platform::GameObject* b = button.Get()) b->transform().localPosition = {x, kRowY, 0};
  };
  if (!noads) {
    // Four buttons step by 150 from -225 to 225; with three the same step runs from -150 to 150.
    place(SetBtn, -225);
    place(RankBtn, -75);
    place(NoAdsBtn, 75);
    place(ShareBtn, 225);
    return;
  }
  // A second call stops here; otherwise the sharing listener would be added again and one press
  // would share twice.
  if (NoAdsBtnRemove) return;
  NoAdsBtnRemove = true;
  // The no-ads button's place goes to sharing: it takes the share button's look.
  if (platform::GameObject* noAds = NoAdsBtn.Get()) {
    platform::GameObject* share = ShareBtn.Get();
    auto* from = share ? share->GetComponent<platform::Image>() : nullptr;
    auto* to = noAds->GetComponent<platform::Image>();
    if (from && to) {
      to->sprite = from->sprite;
      to->color = from->color;
    }
    if (platform::Text* caption = ComponentAt<platform::Text>(noAds, 0); caption && share)
      if (platform::Text* shareCaption = ComponentAt<platform::Text>(share, 0)) caption->text = shareCaption->text;
    if (auto* b = noAds->GetComponent<platform::Button>()) {
      const platform::Ref<EndUIController> self(this);
      b->onClick.AddListener([self] {
        if (EndUIController* panel = self.Get()) panel->Share();
      });
    }
  }
  if (platform::GameObject* share = ShareBtn.Get()) share->SetActive(false);
  place(SetBtn, -150);
  place(RankBtn, 0);
  place(NoAdsBtn, 150);
}

void EndUIController::Rank() {
  ClickSound();
  TolvaneIAPSDK::authenticateLocalPlayer();
  TolvaneIAPSDK::showGameCenter();
}

void EndUIController::NoAds() {
  ClickSound();
  // Someone who already owns it is not sent to the shop again; the press is still logged.
  if (Shop* shop = Shop::Inst(); shop && !shop->IsNoAds()) shop->NoAds();
  AnalysisMgr::OnUIEvent("UI:Home_NoAds");
}

void EndUIController::Share() {
  ClickSound();
  TolvaneIAPSDK::requestExternalStorage();
  // The score source may be unset; sharing then goes out with 0.
  const auto& total = TolvaneGame::Tools::Shop::ScreenRoutes::Inst().MainGameTotalScore;
  Quorbit::ShareApp(total ? total() : 0);
  AnalysisMgr::OnUIEvent("UI:Home_Share");
}

void EndUIController::ClickSound() {
  if (auto* audio = Quorbit::AudioController::Inst()) audio->PlayButtonAudio();
}

void EndUIController::Grade() {
  TolvaneIAPSDK::showRateApp(Quorbit::StorePackageId(), Quorbit::StoreAppId());
  AnalysisMgr::OnUIEvent("UI:Home_Rate");
  Quorbit::ConfigHelper::SeveConfig();
}

void EndUIController::Enter() {
  gameObject()->SetActive(true);
  // The choice that closed the panel is still marked; without this the reopened panel would ignore
  // restart, settings and home.
  mChosen = false;
  if (Animator_) Play("Enter");
}

void EndUIController::ShowBigAds() {
  if (NoAdsOwned()) return;
  Quorbit::GameData& data = Quorbit::GameData::Inst();
  using GC = GameController;
  // ShouldShowBigAd drives the reports alone, so a due advert is counted even when none can be
  // shown. ShowBigAd below decides whether one is tried.
  if (GC::ShouldShowBigAd) {
    if (!data.TodayFirstShouldAds) {
      AnalysisMgr::OnUIEvent("AdsCoverage:FirstShowAds_Should");
      AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds_Should");
      data.TodayFirstShouldAds = true;
    }
    AnalysisMgr::OnUIEventNew("Ads:Ads:BigAds_Should_End_Brick");
    AnalysisMgr::OnUIFBEvent("Ads_Should_End_Brick");
    GC::ShouldAdDownTime = 0;
    GC::ShouldShowBigAd = false;
  }
  if (!GC::ShowBigAd) {
    GC::AdDownTime += kRunCredit;
    return;
  }
  // ShowBigAd stays set on this return, so the advert is still due afterwards.
  if (TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval(kBigAdPlacement, kBigAdInterval) == 0 || !Shop::canShowAd)
    return;
  TolvaneIAPSDK::showBigAdWithPlacementInterval(kBigAdPlacement, kBigAdInterval);
  // Day 7 gives "DayAds_D107_End_Brick" here and "D1007" in the next event.
  AnalysisMgr::OnUIFBEvent("DayAds_D" + std::to_string(data.Day + 100) + "_End_Brick");
  AnalysisMgr::OnUIEventNew("Ads:Ads_Day_BigAds:D" + std::to_string(data.Day + 1000) + ":BigAds_End_Brick");
  AnalysisMgr::OnUIEventNew("Ads:Ads:BigAds_End_Brick");
  AnalysisMgr::OnUIFBEvent("Ads_End_Brick");
  if (!data.TodayFirstShowAds) {
    AnalysisMgr::OnUIEvent("AdsCoverage:FirstShowAds");
    AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds");
    data.TodayFirstShowAds = true;
  }
  // Reached after a show and not on the returns above, so the count towards the next advert starts
  // from 0 here.
  GC::ShowBigAd = false;
  GC::AdDownTime = 0;
}

// Latches on the first press; Enter() and a refused Home() release it.
bool EndUIController::Choose() {
  if (mChosen) return false;
  mChosen = true;
  return true;
}

void EndUIController::Exit() {
  gameObject()->SetActive(false);
  if (num == 2) Set();
  else if (num == 1) Restart();
}

void EndUIController::Set() {
  if (SetUIController* settings = SetUI.Get()) settings->Enter();
}

void EndUIController::Restart() {
  // invincible is static and would carry over into the reloaded scene, leaving the new run
  // invincible from the start.
  SnakeMovement::invincible = false;
  // A new run in the same scene state.
  platform::Engine::Current().scenes().LoadSceneAsync("Snake");
}

void EndUIController::Home() {
  if (auto* audio = Quorbit::AudioController::Inst(); audio && audio->IsAudioOn()) audio->PlayButtonAudio();
  // Home refused: the panel stays in front and takes a choice again.
  if (GameController* gm = GM.Get(); !gm || !gm->GoHome()) mChosen = false;
}

void EndUIController::Play(const char* state) {
  if (platform::Animator* animator = Animator_.Get()) animator->Play(state);
}

void EndUIController::Reflect(platform::ClassBuilder<EndUIController>& c) {
  // Invoke() is given "Exit" and "Home" as strings, so the names registered here must stay equal
  // to them.
  c.Field("GM", &EndUIController::GM)
      .Field("SetUI", &EndUIController::SetUI)
      .Method("Exit", &EndUIController::Exit)
      .Method("Home", &EndUIController::Home);
}

}  // namespace Snake
