/*
 * Runs the end screen: Init finds the panel's nodes and wires buttons and hooks, OnShow fills in
 * the scores, lays out the button row and may ask for an interstitial, and the click handlers lead
 * on from there. The handlers share isLock: they return while it is set, and those that leave the
 * screen set it, so a second tap during the change does nothing. OnShow clears it again. Scores
 * come from RoundData and GameData, and the layout depends on whether Shop reports no-ads as
 * bought.
 */
#include "quorbit/EndUI.h"

#include <cstdint>
#include <memory>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/RoundData.h"
#include "quorbit/ScreenActions.h"
#include "services/AnalysisMgr.h"
#include "services/AppShare.h"
#include "services/BigAdController.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "ui/GameScenes.h"
#include "ui/SetUI.h"

namespace Quorbit {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

constexpr const char* kPanel = "end screen";
constexpr const char* kInterstitialPlacement = "startGame";
constexpr int kInterstitialSpacing = 10;


void PlaceButton(const platform::Ref<platform::GameObject>& button, float x) {
  if (button) button->transform().localPosition = {x, EndUI::kButtonRowY, 0};
}

platform::Image* ImageOf(const platform::Ref<platform::GameObject>& button) {
  return button ? button->GetComponent<platform::Image>() : nullptr;
}

// Looks the panel up at call time, so the stored callbacks need not hold a pointer to a screen
// that may be gone. Callers must expect nullptr.
EndUI* OpenEndScreen() {
  UIManager* panels = ScreenActions::Panels();
  return panels ? panels->GetUI<EndUI>("EndUI") : nullptr;
}

}  // namespace

// Clears the three hooks that Init set, whichever screen set them last. A new EndUI therefore has
// to run Init after the old one is destroyed, or it loses its hooks.
EndUI::~EndUI() {
  ScreenRoutes& routes = ScreenRoutes::Inst();
  routes.MainGameEndBtnArrangeForNoAds = nullptr;
  routes.MainGameRestartMusic = nullptr;
  SetUI::ReturnToQuorbitEndUI = nullptr;
}

void EndUI::Init() {
  UIBase::Init();
  platform::GameObject* root = UIObj.Get();
  // The paths must match the node names in the panel. OnShow and BtnArrange test the nodes they
  // show, fill or move, so one that was not found is skipped there.
  m_KnifeBtn = ScreenActions::Child(root, "KnifeBtn", kPanel);
  mHint = GameScenes::HintTemplate();
  m_SetBtn = ScreenActions::Child(root, "Button/shezhi", kPanel);
  m_RankBtn = ScreenActions::Child(root, "Button/rank", kPanel);
  m_NoAdsButton = ScreenActions::Child(root, "Button/noads", kPanel);
  m_ShareButton = ScreenActions::Child(root, "Button/share", kPanel);
  m_Home = ScreenActions::Child(root, "home", kPanel);
  m_Restart = ScreenActions::Child(root, "Restart", kPanel);
  m_ThisScore = ScreenActions::ComponentAt<platform::Text>(root, "ThisScore/Score", kPanel);
  m_BestScore = ScreenActions::ComponentAt<platform::Text>(root, "BestScore/Score", kPanel);
  m_NewBestHit = ScreenActions::Child(root, "ThisScore/Hit", kPanel);
  mBestScoreBlock = ScreenActions::Child(root, "BestScore", kPanel);

  Listen(m_Restart, &EndUI::RestartBtn_OnClick);
  Listen(m_Home, &EndUI::HomeBtn_OnClick);
  Listen(m_SetBtn, &EndUI::SetBtn_OnClick);
  Listen(m_RankBtn, &EndUI::RankBtn_OnClick);
  Listen(m_NoAdsButton, &EndUI::NoAdsBtn_OnClick);
  Listen(m_ShareButton, &EndUI::ShareBtn_OnClick);
  // This handler takes no argument and sits directly on the Button component, so it does not go
  // through Listen.
  if (platform::Button* knife = m_KnifeBtn ? m_KnifeBtn->GetComponent<platform::Button>() : nullptr)
    knife->onClick.AddListener([this] { KnifeBtn_OnClick(); });

  // The panel lives as long as the scene's manager: so do the ways back to it.
  ScreenRoutes& routes = ScreenRoutes::Inst();
  // Lets the row change as soon as this is called, without waiting for the next OnShow.
  routes.MainGameEndBtnArrangeForNoAds = [] {
    if (EndUI* screen = OpenEndScreen()) screen->BtnArrange(true);
  };
  routes.MainGameRestartMusic = [] { ScreenActions::PlayBackgroundMusic(); };
  // The parameter 0 marks a return from the settings board, so OnShow leaves out the end-of-game
  // events.
  SetUI::ReturnToQuorbitEndUI = [] {
    if (UIManager* panels = ScreenActions::Panels()) panels->OpenUI<EndUI>("EndUI", false, nullptr, {int32_t{0}});
  };
}

// Binds a member function to this panel. The listener keeps a bare this, so the panel must outlive
// the button's clicks.
void EndUI::Listen(const platform::Ref<platform::GameObject>& button, void (EndUI::*handler)(platform::GameObject&)) {
  ScreenActions::OnClick(button, [this, handler](platform::GameObject& o) { (this->*handler)(o); });
}

void EndUI::OnShow(const UIParams& param) {
  GameMgr* manager = GameMgr::Inst();
  LevelController* levels = LevelController::Inst();
  GameData& data = GameData::Inst();
  if (ScreenActions::IsEndOfGame(param)) {
    // LevelNum counts from 0 and the events from 1 and 1001: level 4 reports Stage5 and stage1005.
    // Without a manager it reports as level 0. What follows this block runs on every show, a
    // return from settings included.
    const int32_t level = manager ? manager->LevelNum : 0;
    AnalysisMgr::OnUIFBEvent("PlayEnd_Planet");
    AnalysisMgr::OnUIFBEvent("EndPlanet_Stage" + std::to_string(level + 1));
    AnalysisMgr::OnUIEventNew("Process:End:Planet:stage" + std::to_string(level + 1001));
    AnalysisMgr::OnUIEventNew("Process:PlayEnd:Planet");
    if (data.QuorbitPlayingCount <= 1) AnalysisMgr::OnUIFBEvent("PlanetFirstEnd");
  }
  if (m_KnifeBtn) m_KnifeBtn->SetActive(false);
  if (AudioController* audio = AudioController::Inst()) audio->PlayEndAudio();
  if (m_ThisScore) m_ThisScore->text = std::to_string(RoundData::Inst().TotalScore);
  if (m_BestScore) m_BestScore->text = std::to_string(data.BestScore_new);
  // With no Shop the row is laid out as if no-ads had not been bought.
  BtnArrange(Shop::Inst() && Shop::Inst()->IsNoAds());
  // On a new record the best-score block gives way to the new-best mark; the two are not shown
  // together.
  const bool newRecord = manager && manager->NewRecord;
  if (mBestScoreBlock) mBestScoreBlock->SetActive(!newRecord);
  if (m_NewBestHit) m_NewBestHit->SetActive(newRecord);

  UIBase::OnShow(param);
  // Restart, home and settings leave the lock set when they succeed; without this the buttons
  // would stay dead the next time the screen opens.
  isLock = false;

  if (UIManager* panels = ScreenActions::Panels()) {
    UIBase* pause = panels->GetUI<UIBase>("PauseUI");
    if (pause && pause->IsShow) panels->CloseUI("PauseUI");
  }
  // A missing LevelController counts as no revive used.
  if (!levels || levels->ReviveCount <= 0) AnalysisMgr::OnUIEvent("Ads:Ads:Video_Revival_Should_Get");
  // Added before ShowBidAd, which asks the same controller whether an advert is due.
  BigAdController::Inst().RoundScore += 5;
  ShowBidAd();
  // Comes after ShowBidAd, which may have just set the day's advert flags in GameData.
  ConfigHelper::SeveConfig();
}

// Buttons stand 150 apart around the middle: four at -225, -75, 75 and 225, three at -150, 0 and
// 150. The change to three is one-way, and NoAdsBtnRemove makes later calls with true return at
// once, so the click handler is not wired again at every show.
void EndUI::BtnArrange(bool noads) {
  if (!noads) {
    PlaceButton(m_SetBtn, -225);
    PlaceButton(m_RankBtn, -75);
    PlaceButton(m_NoAdsButton, 75);
    PlaceButton(m_ShareButton, 225);
    return;
  }
  if (NoAdsBtnRemove) return;
  NoAdsBtnRemove = true;
  // The no-ads place is taken over by sharing, and the row closes up to three.
  platform::Image *noadsImage = ImageOf(m_NoAdsButton), *shareImage = ImageOf(m_ShareButton);
  if (noadsImage && shareImage) noadsImage->sprite = shareImage->sprite;
  Listen(m_NoAdsButton, &EndUI::ShareBtn_OnClick);
  if (m_ShareButton) m_ShareButton->SetActive(false);
  PlaceButton(m_SetBtn, -150);
  PlaceButton(m_RankBtn, 0);
  PlaceButton(m_NoAdsButton, 150);
}

// Passes three gates in order: the controller's budget, the plug-in's availability, then the
// manager's permission. The "Should" events go out after the first gate and the shown events after
// the last, so the difference between them counts adverts that were due but not asked for.
void EndUI::ShowBidAd() {
  if (!BigAdController::Inst().IsPlayBigAd(false)) return;
  GameData& data = GameData::Inst();
  // The flag limits these two events to the first due advert; nothing here clears it.
  // TodayFirstShowAds below does the same for the first shown one.
  if (!data.TodayFirstShouldAds) {
    AnalysisMgr::OnUIEvent("AdsCoverage:FirstShowAds_Should");
    AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds_Should");
    data.TodayFirstShouldAds = true;
  }
  AnalysisMgr::OnUIEvent("Ads:Ads:BigAds_Should_Show_End");
  AnalysisMgr::OnUIFBEvent("Ads_Should_End_Planet");
  if (!TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval(kInterstitialPlacement, kInterstitialSpacing)) return;
  // What follows reports a shown advert and makes room for it: only when one is asked for.
  GameMgr* manager = GameMgr::Inst();
  if (!manager || !manager->ImageAdsAllowed()) return;
  // A new player on Day 3 reports D10003, everyone else D10000. The DayAds event below uses Day +
  // 100 for both, here D103.
  if (data.IsNewPlayer) AnalysisMgr::OnUIEvent("Ads:Ads_Day_BigAds:D" + std::to_string(data.Day + 10000) + ":BigAds_End");
  else AnalysisMgr::OnUIEvent("Ads:Ads_Day_BigAds:D10000:BigAds_End");
  AnalysisMgr::OnUIFBEvent("DayAds_D" + std::to_string(data.Day + 100) + "_End_Planet");
  AnalysisMgr::OnUIFBEvent("Ads_End_Planet");
  AnalysisMgr::OnUIEvent("Ads:Ads:BigAds_End");
  if (!data.TodayFirstShowAds) {
    AnalysisMgr::OnUIEvent("AdsCoverage:FirstShowAds");
    AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds");
    data.TodayFirstShowAds = true;
  }
  // The music has to stop before the advert starts; the MainGameRestartMusic hook is the way to
  // bring it back.
  if (ScreenActions::SoundOn()) ScreenActions::StopBackgroundMusic();
  manager->ShowImageAds();
}

// The level is reset before the game starts, so the new game does not begin on the old state. The
// lock stays set until the next OnShow.
void EndUI::RestartBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  isLock = true;
  if (GameMgr* manager = GameMgr::Inst()) {
    manager->LevelReset();
    manager->StartGame();
  }
  OnHide(false, nullptr, {});
}

void EndUI::HomeBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  isLock = true;
  ScreenActions::PlayButtonSound();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_END_HOME);
  AnalysisMgr::OnUIFBEvent("BackHome_Planet");
  ScreenActions::StopBackgroundMusic();
  GameData::Inst().TryCount += 1;
  if (LevelController* levels = LevelController::Inst()) {
    levels->ReviveCount = 0;
    levels->ThisRoundStartLevel = levels->PlayerLevel;
  }
  if (GameMgr* manager = GameMgr::Inst()) manager->GameStart = false;
  // The captured UIObj tells whether the panel still exists; this is touched only if it does.
  ScreenActions::GoHome([this, screen = UIObj] {
    if (screen) isLock = false;  // home refused: this screen is back in front
  });
}

void EndUI::SetBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  isLock = true;
  ScreenActions::PlayButtonSound();
  Hide();
  // Set before the board opens, so that it is already in place when SetUI starts up. The lock
  // stays on until the board comes back through OnShow.
  if (SceneStateController* controller = GameLoop::mSceneController()) controller->m_ThisScene = ThisScene::Quorbit;
  if (UIManager* panels = ScreenActions::Panels()) panels->OpenUI<SetUI>("SetUI");
}

// Only respects the lock and does not take it, since this screen stays open; no-ads and share do
// the same.
void EndUI::RankBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  ScreenActions::PlayButtonSound();
  TolvaneIAPSDK::authenticateLocalPlayer();
  TolvaneIAPSDK::showGameCenter();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_RANK);
}

void EndUI::NoAdsBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  ScreenActions::PlayButtonSound();
  // Once no-ads is bought a tap starts no purchase, but the event below is still sent.
  if (Shop* shop = Shop::Inst(); shop && !shop->IsNoAds()) shop->NoAds();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_NOADS);
}

void EndUI::ShareBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  ScreenActions::PlayButtonSound();
  TolvaneIAPSDK::requestExternalStorage();
  ShareApp(RoundData::Inst().TotalScore);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_SHARE);
}

void EndUI::KnifeBtn_OnClick() {
  if (isLock) return;
  // As on the home screen: a game not in the app yet is only announced, and nothing is recorded.
  if (!GameScenes::InApp(Game::Knife)) {
    GameScenes::ShowHint(mHint.get(), UIObj.Get(), GameScenes::ComingSoon(Game::Knife));
    return;
  }
  isLock = true;
  if (UIManager* panels = ScreenActions::Panels()) panels->ShadeEnter();
  // The switch waits while the shade closes. The callback captures nothing from this screen and
  // looks it up again, because it may be gone by then. A failed switch undoes both the shade and
  // the lock.
  ScreenActions::After(ScreenActions::kSceneSwitchDelay, [] {
    SceneStateController* controller = GameLoop::mSceneController();
    // The knife game may not be part of the app, or its scene be damaged: then this screen
    // stays usable (the controller has logged why).
    if (!controller || !controller->SetState(std::make_unique<KnifeState>(*controller), true)) {
      if (UIManager* panels = ScreenActions::Panels()) panels->ShadeExit();
      if (EndUI* screen = OpenEndScreen()) screen->isLock = false;
      return;
    }
    // Reached only after a successful switch, so a failed one keeps the count.
    GameData::Inst().QuorbitPlayingCount = 0;
  });
  // Sent at the tap, before it is known whether the switch will succeed.
  AnalysisMgr::OnUIFBEvent("PlanetEnd_Tap");
  AnalysisMgr::OnUIEvent("Process:EndPush\xEF\xBC\x9APlanetEnd_Tap");
}

// Static, with the score taken from RoundData, so it works without an open panel.
std::string EndUI::GetShareText() {
  return ShareText(RoundData::Inst().TotalScore);
}

}  // namespace Quorbit
