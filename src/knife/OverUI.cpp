/*
 * Runs the panel at the end of a knife run. ShowLayer counts the run and keeps the root at zero
 * scale until the base Update calls AfterShow, which reveals it, settles score and best score, may
 * ask for an advert and starts the entry animation. The buttons then lead to a replay, home or
 * other panels, with mCanClick and mChosen deciding which taps count. Run counts, scores and
 * advert counters live in ParamManager and GameData, so they outlast a single showing.
 */
#include "knife/OverUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/SceneStateController.h"
#include "frame/SceneStates.h"
#include "knife/AudioManager.h"
#include "knife/GameController.h"
#include "knife/ParamManager.h"
#include "knife/UIController.h"
#include "platform/ui/PointerListener.h"
#include "services/AnalysisMgr.h"
#include "services/AppShare.h"
#include "services/ProductSettings.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"

namespace Knife {

using Quorbit::GameData;
using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

namespace {

constexpr const char* kPlacement = "startGame";
constexpr int kPlacementInterval = 10;
constexpr float kAdvertDue = 45;  // counter points between two adverts

// Without a Shop instance the answer is false, so the no-ads button is laid out.
bool NoAdsOwned() { return Shop::Inst() && Shop::Inst()->IsNoAds(); }

void Place(const platform::Ref<platform::GameObject>& button, float x) {
  if (platform::GameObject* b = button.Get()) b->transform().localPosition = {x, OverUI::kButtonRowY, 0};
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

OverUI::OverUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root), mKnifeState_(knifeState) {
  if (!root) return;
  mAnimator = root->GetComponent<platform::Animator>();
  mNewBestTransform = Child("ThisScore/hit");
  mBestTransform = Child("BestScore");
  mScore = ComponentAt<platform::Text>("ThisScore/Score");
  mBestScore = ComponentAt<platform::Text>("BestScore/Score");
  mHomeBtn = Child("Button/home");
  mSetBtn = Child("Button/shezhi");
  mRankBtn = Child("Button/rank");
  mNoadsBtn = Child("Button/noads");
  mGradeBtn = Child("Button/share");
  mJumpBtn = Child("KnifeBtn");
  const std::pair<const char*, void (OverUI::*)()> buttons[] = {
      {"Restart", &OverUI::ReStart},      {"Button/home", &OverUI::Home},  {"Button/shezhi", &OverUI::Setting},
      {"Button/rank", &OverUI::Rank},     {"Button/noads", &OverUI::Noads}, {"Button/share", &OverUI::Grade}};
  // Each click goes through Guarded, so one that arrives after the panel is destroyed does
  // nothing. A path that is not found is logged by Child and its button left out.
  for (const auto& [path, handler] : buttons)
    if (platform::GameObject* b = Child(path))
      platform::PointerListener::Get(*b).onClick = [go = Guarded([this, h = handler] { (this->*h)(); })](platform::GameObject&) { go(); };
  // A no-ads purchase finishing while this panel is open re-lays its row at once.
  ScreenRoutes::Inst().KnifeEndBtnArrangeForNoAds = Guarded([this] {
    // A hidden panel needs no work here, since ShowLayer asks for the ownership again.
    if (mIfShow) BtnArrange(true);
  });
}

// The route object holds a single callback for this panel, which is dropped with it.
OverUI::~OverUI() { ScreenRoutes::Inst().KnifeEndBtnArrangeForNoAds = nullptr; }

void OverUI::ShowLayer() {
  IUI::ShowLayer();
  // A delayed hide from an earlier exit compares this number and gives up if it has changed.
  ++mShowCount;
  mCanClick = false;
  mChosen = false;
  BtnArrange(NoAdsOwned());
  ParamManager& params = ParamManager::GetInstance();
  params.ThisPlayGameCount += 1;
  // The overall count is only ever raised here, to at least the current one: 3 becomes 4 when the
  // current count reaches 4, while 10 stays 10.
  if (params.AllPlayGameCount() < params.ThisPlayGameCount) params.AllPlayGameCount(params.ThisPlayGameCount);
  GameData& data = GameData::Inst();
  if (!data.FirstEnd) {
    data.FirstEnd = true;
    Quorbit::ConfigHelper::SeveConfig();
    AnalysisMgr::OnUIFBEvent("FirstEnd");
  }
  // Counted before AfterShow, so the new-player test in ShowBigAd already includes this run.
  data.KnifePlayingCount += 1;
  data.GameCount += 1;
  if (!data.KnifeFirstEnd) {
    data.KnifeFirstEnd = true;
    AnalysisMgr::OnUIFBEvent("KnifeFirstEnd");
  }
  Quorbit::ConfigHelper::SeveConfig();
  Show(mJumpBtn, false);
  // The root must stay active for AfterShow to be called, so scale hides it until then.
  if (platform::GameObject* r = mRoot.Get()) r->transform().localScale = {0, 0, 1};
}

// Keeps the row centred with buttons 150 apart: four stand at -225 to 225, three at -150 to 150.
// The three-button layout is done once, and later calls for it return early.
void OverUI::BtnArrange(bool noads) {
  if (!noads) {
    Place(mSetBtn, -225);
    Place(mRankBtn, -75);
    Place(mNoadsBtn, 75);
    Place(mGradeBtn, 225);
    return;
  }
  if (NoAdsBtnRemove) return;
  NoAdsBtnRemove = true;
  Show(mNoadsBtn, false);
  Place(mSetBtn, -150);
  Place(mRankBtn, 0);
  Place(mGradeBtn, 150);
}

void OverUI::AfterShow() {
  if (platform::GameObject* r = mRoot.Get()) r->transform().localScale = {1, 1, 1};
  // Home does not wait for mCanClick, so a choice may already have been made before this step.
  // Taps must then stay off.
  mCanClick = !mChosen;
  mGameController ? mGameController->After(0.3f, Guarded([] { AudioManager::PlaySoundIfAny(1); }))
                  : AudioManager::PlaySoundIfAny(1);
  ParamManager& params = ParamManager::GetInstance();
  if (platform::Text* score = mScore.Get()) score->text = std::to_string(params.KnifeScore);
  // Equalling the best is not a new best: 30 against 30 shows the old best score. A higher score
  // is stored first, because the submission below reads it back.
  if (params.BestScore() < params.KnifeScore) {
    params.BestScore(params.KnifeScore);
    Show(mNewBestTransform, true);
    Show(mBestTransform, false);
    TolvaneIAPSDK::submitScoreToCatagory(params.BestScore(), TolvaneGame::Tools::ProductSettings::Leaderboard_Knife);
  } else {
    if (platform::Text* best = mBestScore.Get()) best->text = std::to_string(params.BestScore());
    Show(mNewBestTransform, false);
    Show(mBestTransform, true);
  }
  params.LastScore(params.KnifeScore);
  ShowBigAd();
  PlayState("KnifeEnter");

}

void OverUI::ShowBigAd() {
  ParamManager& params = ParamManager::GetInstance();
  // Two counters grow at each showing, even when a return below skips the advert. The Lilun one
  // restarts whenever an advert is due, the other only when one is really requested, so the
  // "Should" events count chances and the rest count requests.
  params.ShowBigAdNumber += 5;
  params.ShowBigAdNumberLilun += 5;
  if (NoAdsOwned()) return;
  GameData& data = GameData::Inst();
  // A new player's first runs are left without adverts.
  if (data.GameCount + params.AllPlayGameCount() <= 5 && (params.ThisPlayGameCount <= 1 || params.BestLevel() <= 4))
    return;
  // The limit itself is not enough. From 0, with 5 added a showing and nothing else, nine showings
  // give 45 and the tenth gives 50, which passes.
  if (params.ShowBigAdNumberLilun > kAdvertDue) {
    params.ShowBigAdNumberLilun = 0;
    AnalysisMgr::OnUIFBEvent("Ads_Should_End_Knife");
    AnalysisMgr::OnUIEventNew("Ads:Ads:BigAds_Should_End_Knife");
    if (!data.TodayFirstShouldAds) {
      data.TodayFirstShouldAds = true;
      Quorbit::ConfigHelper::SeveConfig();
      AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds_Should");
    }
  }
  // Past this test the counter keeps its value if the advert is unavailable or not allowed, so the
  // next showing tries again.
  if (params.ShowBigAdNumber <= kAdvertDue) return;
  if (TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval(kPlacement, kPlacementInterval) == 0) return;
  // Reported, and the counter spent, only when the advert is really asked for.
  if (!Shop::canShowAd) return;
  AnalysisMgr::OnUIFBEvent("Ads_End_Knife");
  AnalysisMgr::OnUIEventNew("Ads:Ads:BigAds_End_Knife");
  TolvaneIAPSDK::showBigAdWithPlacementInterval(kPlacement, kPlacementInterval);
  params.ShowBigAdNumber = 0;
  // Day 3 is reported as D103 and D10003. The offsets keep the numbers equally long, up to day 899
  // for the shorter form, so the names sort in day order. A day below 1 counts as 1.
  const int day = std::max(1, data.Day);
  AnalysisMgr::OnUIFBEvent("DayAds_D" + std::to_string(day + 100) + "_End_Knife");
  AnalysisMgr::OnUIEventNew("Ads:Ads_Day_BigAds:D" + std::to_string(day + 10000) + ":BigAds_End_Knife");
  if (!data.TodayFirstShowAds) {
    data.TodayFirstShowAds = true;
    Quorbit::ConfigHelper::SeveConfig();
    AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds");
  }
}

// The base hide is delayed, and so is the shown flag: cleared at once, it would make the next
// Update switch the root off and cut the exit short. IsShown therefore stays true during the exit.
void OverUI::HideLayer() {
  mCanClick = false;
  Show(mJumpBtn, false);
  PlayState("KnifeExit");
  // The root stays up for the exit, then goes, unless the panel was shown again meanwhile.
  auto hide = Guarded([this, shown = mShowCount] {
    if (shown == mShowCount) IUI::HideLayer();
  });
  if (mGameController) mGameController->After(0.3f, hide);
  else hide();
}

void OverUI::PlayState(const char* state) {
  if (platform::Animator* animator = mAnimator.Get()) {
    animator->Play(state, 0, 0);
    animator->Step(0);
  }
}

// Setting mChosen makes a second tap harmless. The replay starts at once, while the exit still has
// its 0.3 to run.
void OverUI::ReStart() {
  if (!mCanClick || mChosen) return;
  mChosen = true;
  HideLayer();
  if (mGameController) mGameController->Replay();
}

// Unlike the other buttons this one does not test mCanClick, so it also answers before AfterShow
// has run. The old value is kept to be put back if the change of state is refused.
void OverUI::Home() {
  if (mChosen) return;  // a second tap would switch the scene state twice
  mChosen = true;
  const bool couldClick = mCanClick;
  mCanClick = false;
  AnalysisMgr::OnUIFBEvent("BackHome_Knife");
  ParamManager& params = ParamManager::GetInstance();
  params.NowLevelData(nullptr);
  params.KnifeStage = 0;
  params.KnifeScore = 0;
  if (!mKnifeState_) return;
  Quorbit::SceneStateController& controller = mKnifeState_->SceneController();
  // Entering home ends the knife state: nothing after. Refused, this panel stays in front and answers again.
  if (controller.SetState(std::make_unique<Quorbit::HomeState>(controller), true)) return;
  mChosen = false;
  mCanClick = couldClick;
}

void OverUI::Setting() {
  // The layer is looked up first, so the tap does nothing where no settings panel exists.
  if (mCanClick && mUIController.Layer(UIType::Setting)) mUIController.ShowLayer(UIType::Setting);
}

void OverUI::Rank() {
  if (!mCanClick) return;
  TolvaneIAPSDK::authenticateLocalPlayer();
  TolvaneIAPSDK::showGameCenter();
}

void OverUI::Noads() {
  // Asks for the purchase only while it is not owned. If it completes with this panel open, the
  // callback set in the constructor lays the row out again.
  if (Shop* shop = Shop::Inst(); shop && mCanClick && !shop->IsNoAds()) shop->NoAds();
}

// RateOnClick picks the SDK's rating call. Otherwise the game's own rating panel opens, if there
// is one.
void OverUI::Grade() {
  if (!mCanClick) return;
  if (GameData::Inst().RateOnClick) {
    TolvaneIAPSDK::showRateApp(Quorbit::StorePackageId(), Quorbit::StoreAppId());
  } else if (mUIController.Layer(UIType::Rate)) {
    mUIController.ShowLayer(UIType::Rate);
  }
}

}  // namespace Knife
