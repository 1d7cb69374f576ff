/*
 * Drives the home screen: it fills in the score labels, arranges the button row and takes the
 * player into a game. A tap on an entry passes through ChooseGame, which checks the lock and that
 * the game is in the app, then EnterGame, which closes the shade and switches scene after a short
 * delay. isLock is shared by these steps: it is set when the screen is about to be left, and
 * cleared by OnShow or when a switch fails. The shop reaches the screen through ScreenRoutes, to
 * rearrange the row once ads are removed.
 */
#include "ui/StartUI.h"

#include <memory>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/Extension.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Scrollbar.h"
#include "services/AnalysisMgr.h"
#include "services/AppShare.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "ui/GameScenes.h"
#include "ui/RateUI.h"
#include "ui/SetUI.h"
#include "ui/StartSceneMono.h"
#include "ui/UnlockController.h"

namespace Quorbit {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

constexpr float kButtonRowY = 86;
// Seconds between the shade starting to close and the scene switch, so that the change happens
// behind the shade.
constexpr float kSwitchDelay = 0.5f;


void PlayButtonSound() {
  if (AudioController* audio = AudioController::Inst()) audio->PlayButtonAudio();
}


template <class T>
platform::Ref<T> ComponentAt(platform::GameObject* root, std::string_view path) {
  platform::GameObject* object = Extension::ExtFindChild(root, path);
  if (!object) platform::Log::Error("home screen has no " + std::string(path));
  return platform::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

platform::Ref<platform::GameObject> ObjectAt(platform::GameObject* root, std::string_view path) {
  platform::GameObject* object = Extension::ExtFindChild(root, path);
  if (!object) platform::Log::Error("home screen has no " + std::string(path));
  return platform::Ref<platform::GameObject>(object);
}

void PlaceButton(const platform::Ref<platform::GameObject>& button, float x) {
  if (button) button->transform().localPosition = {x, kButtonRowY, 0};
}

platform::Image* ImageOf(const platform::Ref<platform::GameObject>& button) {
  return button ? button->GetComponent<platform::Image>() : nullptr;
}

// Looks the screen up at the moment of the call, so code that runs late need not hold a pointer to
// it. Callers must accept nullptr, which is the answer outside the home scene.
StartUI* OpenHomeScreen() {
  StartSceneMono* home = StartSceneMono::Inst();
  return home ? home->HomeUIMg().GetUI<StartUI>("StartUI") : nullptr;
}

// The entries check for the scene first; should the switch still fail, home comes back.
void SwitchToGame(const std::string& sceneName, std::function<std::unique_ptr<ISceneState>(SceneStateController&)> make,
                  bool isQuorbit) {
  SceneStateController* controller = GameLoop::mSceneController();
  if (!controller) platform::Log::Error("cannot enter " + sceneName + ": no scene controller");
  // `make` needs a live controller, so the null test has to come first. On failure the shade is
  // opened again and isLock cleared; without that, the entries would ignore taps after a failed
  // switch.
  if (!controller || !controller->SetState(make(*controller), true)) {
    if (StartSceneMono* home = StartSceneMono::Inst()) {
      home->HomeUIMg().ShadeExit();
      if (StartUI* screen = OpenHomeScreen()) screen->isLock = false;
    }
    return;
  }
  // Set only after the switch succeeded. SetUI's back button reads this mark to choose between the
  // Quorbit end screen and home.
  if (isQuorbit) controller->m_ThisScene = ThisScene::Quorbit;
}

}  // namespace

StartUI::~StartUI() {
  // The shop may outlive this screen; the game name stays for the snake's revive screen.
  ScreenRoutes::Inst().HomeBtnArrangeForNoAds = nullptr;
}

void StartUI::Init() {
  UIBase::Init();
  mHint = GameScenes::HintTemplate();
  platform::GameObject* root = UIObj.Get();
  m_QuorbitBtn = ComponentAt<StartGameBtn>(root, "Scroll/Viewport/Content/quorbit");
  m_KnifeBtn = ComponentAt<StartGameBtn>(root, "Scroll/Viewport/Content/knife");
  m_SnakeBtn = ComponentAt<StartGameBtn>(root, "Scroll/Viewport/Content/snake");
  m_slider = ComponentAt<platform::ScrollRect>(root, "Scroll");
  m_SetBtn = ObjectAt(root, "Button/shezhi");
  m_RankBtn = ObjectAt(root, "Button/rank");
  m_NoAdsButton = ObjectAt(root, "Button/noads");
  m_RateButton = ObjectAt(root, "Button/grade");
  m_ShareButton = ObjectAt(root, "Button/share");
  UnlockedUI = ObjectAt(root, "UnlockedUI");

  Listen(m_SetBtn, &StartUI::SetBtn_OnClick);
  Listen(m_NoAdsButton, &StartUI::AdsBtn_OnClick);
  Listen(m_RankBtn, &StartUI::RankBtn_OnClick);
  Listen(m_RateButton, &StartUI::RateBtn_OnClick);
  Listen(m_ShareButton, &StartUI::ShareBtn_OnClick);
  const std::pair<platform::Ref<StartGameBtn>, void (StartUI::*)()> entries[] = {
      {m_QuorbitBtn, &StartUI::QuorbitBtn_OnClick},
      {m_KnifeBtn, &StartUI::KnifeBtn_OnClick},
      {m_SnakeBtn, &StartUI::SnakeBtn_OnClick}};
  // The game entries carry a Button and are bound through its onClick, unlike the row above, which
  // uses PointerListener. An entry or Button that is missing is skipped, and the other entries
  // still work.
  for (const auto& [entry, method] : entries) {
    platform::Button* button = entry ? entry->GetComponent<platform::Button>() : nullptr;
    auto handler = method;  // a lambda may not capture a structured binding under clang 14
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
  }

  ScreenRoutes& routes = ScreenRoutes::Inst();
  routes.SelectedGameName = [] { return GameName; };
  // Captures no `this`: the screen is looked up when the shop calls, and if there is none the call
  // does nothing.
  routes.HomeBtnArrangeForNoAds = [] {
    if (StartUI* screen = OpenHomeScreen()) screen->BtnArrange(true);
  };
}

void StartUI::Listen(const platform::Ref<platform::GameObject>& button,
                     void (StartUI::*handler)(platform::GameObject&)) {
  // The handler is assigned, not added, so a second Listen on the same button replaces the first.
  // BtnArrange relies on this to give a button a new role.
  if (button) platform::PointerListener::Get(*button).onClick = [this, handler](platform::GameObject& o) {
    (this->*handler)(o);
  };
}

void StartUI::OnShow(const UIParams& param) {
  UIBase::OnShow(param);
  if (m_slider && m_slider->verticalScrollbar) m_slider->verticalScrollbar->value(1);
  const GameData& data = GameData::Inst();
  const auto show = [](const platform::Ref<StartGameBtn>& entry, int best, int last) {
    if (!entry) return;
    if (entry->m_BestScore) entry->m_BestScore->text = std::to_string(best);
    if (entry->m_lastScore) entry->m_lastScore->text = std::to_string(last);
  };
  show(m_QuorbitBtn, data.BestScore_new, data.LastScore);
  show(m_KnifeBtn, data.ewqewqewqqw, data.qweqweqweqw);  // the knife parameters' best and last score
  show(m_SnakeBtn, data.BESTSCORE, data.LASTSCORE);
  // With no Shop yet, the row is laid out with the no-ads button.
  BtnArrange(Shop::Inst() && Shop::Inst()->IsNoAds());
  isLock = false;  // the entries take taps while the screen is still fading in
}

void StartUI::BtnArrange(bool noads) {
  if (!noads) {
    // Five buttons, 178 apart and centred on 0: -356, -178, 0, 178, 356.
    PlaceButton(m_SetBtn, -356);
    PlaceButton(m_RankBtn, -178);
    PlaceButton(m_NoAdsButton, 0);
    PlaceButton(m_ShareButton, 178);
    PlaceButton(m_RateButton, 356);
    return;
  }
  // The rearrangement must run once only, though OnShow and the shop's route can both ask for it.
  // On a second run the share button would already hold the rate picture, and the no-ads button
  // would copy that while still sharing on a tap.
  if (NoAdsBtnRemove) return;
  NoAdsBtnRemove = true;
  // Each button moves one place left in role: no-ads becomes share, share becomes rate.
  platform::Image *noadsImage = ImageOf(m_NoAdsButton), *shareImage = ImageOf(m_ShareButton),
                  *rateImage = ImageOf(m_RateButton);
  // This copy comes first, while shareImage still holds the share picture; the next line
  // overwrites it with the rate picture.
  if (noadsImage && shareImage) noadsImage->sprite = shareImage->sprite;
  if (shareImage && rateImage) shareImage->sprite = rateImage->sprite;
  Listen(m_NoAdsButton, &StartUI::ShareBtn_OnClick);
  Listen(m_ShareButton, &StartUI::RateBtn_OnClick);
  if (m_RateButton) m_RateButton->SetActive(false);
  // Four buttons remain, still 178 apart and centred on 0: -267, -89, 89, 267. The objects named
  // for no-ads and share now sit in the share and rate places.
  PlaceButton(m_SetBtn, -267);
  PlaceButton(m_RankBtn, -89);
  PlaceButton(m_NoAdsButton, 89);
  PlaceButton(m_ShareButton, 267);
}

void StartUI::Hint(const std::string& str) { GameScenes::ShowHint(mHint.get(), UIObj.Get(), str); }

void StartUI::SetBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  // Stays set while settings are open. OnShow clears it, both on the normal return and in the
  // fallback below.
  isLock = true;
  Hide();
  StartSceneMono* home = StartSceneMono::Inst();
  // A settings board whose bundle does not load (logged) brings home back instead.
  if (home && !home->HomeUIMg().OpenUI<SetUI>("SetUI")) OnShow({});
}

void StartUI::AdsBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  // The purchase is started only when ads are not yet removed, but the tap is reported either way.
  if (Shop* shop = Shop::Inst(); shop && !shop->IsNoAds()) shop->NoAds();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_NOADS);
}

void StartUI::RankBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  TolvaneIAPSDK::authenticateLocalPlayer();
  TolvaneIAPSDK::showGameCenter();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_RANK);
}

void StartUI::RateBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  // RateUI sets RateOnClick at the first star tap, whatever the rating. From then on this button
  // goes straight to the store and the board is not opened from here again.
  if (GameData::Inst().RateOnClick) {
    GoToStoreRating();
  } else if (StartSceneMono* home = StartSceneMono::Inst()) {
    home->HomeUIMg().OpenUI<RateUI>("RateUI");
  }
}

void StartUI::GoToStoreRating() {
  TolvaneIAPSDK::showRateApp(StorePackageId(), StoreAppId());
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_RATE);
  ConfigHelper::SeveConfig();
}

void StartUI::ShareBtn_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  TolvaneIAPSDK::requestExternalStorage();
  ShareApp(GameData::Inst().LastScore);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_SHARE);
}

std::string StartUI::GetShareText() {
  // The last Quorbit game's score; the Quorbit game keeps it in the record as well.
  return ShareText(GameData::Inst().LastScore);
}

void StartUI::HintNotInApp(Game game) {
  if (StartUI* screen = OpenHomeScreen()) screen->Hint(GameScenes::ComingSoon(game));
}

void StartUI::ChooseGame(Game game) {
  if (isLock) return;
  // Tested before the lock is taken, so the entries still answer taps after the hint has shown.
  if (!GameScenes::InApp(game)) {
    HintNotInApp(game);
    return;
  }
  // Holds until the switch fails or the screen is shown again, so a second tap during the fade
  // cannot start another switch.
  isLock = true;
  EnterGame(game);
}

void StartUI::QuorbitBtn_OnClick() { ChooseGame(Game::Quorbit); }

void StartUI::KnifeBtn_OnClick() { ChooseGame(Game::Knife); }

void StartUI::SnakeBtn_OnClick() {
  // Any state other than 1 counts as locked, and a tap then ends in the unlock dialog or a hint,
  // not in the game. The dialog needs the network time, where 0 is taken to mean no connection.
  if (GameData::Inst().SnakeUnlockedState != 1) {
    UnlockController* unlock = m_SnakeBtn ? m_SnakeBtn->GetComponent<UnlockController>() : nullptr;
    if (TolvaneIAPSDK::getRealNetUTCTimeSec() != 0 && unlock) unlock->ShowUnlockedUI();
    else Hint("Please keep the network connection.");
    return;
  }
  ChooseGame(Game::Snake);
}

// Enters the snake game without looking at SnakeUnlockedState, so the caller must have settled the
// unlocking. It takes the same lock as ChooseGame, so a tap on an entry and one in the dialog
// cannot both switch.
void StartUI::snakeClick() {
  if (!GameScenes::InApp(Game::Snake)) {
    HintNotInApp(Game::Snake);
    return;
  }
  // The dialog's play button can be tapped twice before the scene goes: switch once.
  if (StartUI* screen = OpenHomeScreen()) {
    if (screen->isLock) return;
    screen->isLock = true;
  }
  EnterGame(Game::Snake);
}

void StartUI::EnterGame(Game game) {
  // Indexed by the value of Game, as is kEntryEvents below, so both tables must keep the enum's
  // order. A new game needs an entry in each, and a case in both switches.
  static constexpr const char* kGameNames[] = {"planet", "knife", "snake"};
  GameName = kGameNames[int(game)];
  if (StartSceneMono* home = StartSceneMono::Inst()) home->HomeUIMg().ShadeEnter();
  // Captures only the game, by value, because it runs after the delay and must not depend on this
  // screen still being there.
  auto switchScene = [game] {
    const std::string scene = GameScenes::SceneName(game);
    switch (game) {
      case Game::Quorbit:
        SwitchToGame(scene, [](SceneStateController& c) { return std::make_unique<VexoQuorbitState>(c); }, true);
        break;
      case Game::Knife:
        SwitchToGame(scene, [](SceneStateController& c) { return std::make_unique<KnifeState>(c); }, false);
        break;
      case Game::Snake:
        SwitchToGame(scene, [](SceneStateController& c) { return std::make_unique<SnakeState>(c); }, false);
        break;
    }
  };
  // With the delay, everything below runs before the switch, so the first-play flag is saved while
  // the home scene is still up. Without a CoroutineManeged the switch comes first, with no wait
  // for the shade.
  if (CoroutineManeged* calls = CoroutineManeged::Inst()) calls->AddDelayCoroutine(kSwitchDelay, switchScene);
  else switchScene();

  GameData& data = GameData::Inst();
  // True once any game has been entered, and kept in the saved record, so the first choice is
  // reported once and not for each game.
  if (!data.FirstPlayGame) {
    data.FirstPlayGame = true;
    switch (game) {
      case Game::Quorbit:
        AnalysisMgr::OnUIFBEvent("FirstStart");
        AnalysisMgr::OnUIEventNew("Process:FirstChoose:Planet");
        break;
      case Game::Knife:
        AnalysisMgr::OnUIEventNew("Process:FirstChoose:Knife");
        AnalysisMgr::OnUIFBEvent("FirstStart");
        break;
      case Game::Snake:
        AnalysisMgr::OnUIFBEvent("FirstStart");
        AnalysisMgr::OnUIEventNew("Process:FirstChoose:Brick");
        break;
    }
    ConfigHelper::SeveConfig();
  }
  // The reports have their own names: the Quorbit game is Planet and the snake game is Brick.
  // Entering the knife game sends "Home_Knife" and then "Button:Home_Knife".
  static constexpr const char* kEntryEvents[] = {"Home_Planet", "Home_Knife", "Home_Brick"};
  const std::string entry = kEntryEvents[int(game)];
  AnalysisMgr::OnUIFBEvent(entry);
  AnalysisMgr::OnUIEvent("Button:" + entry);
}

}  // namespace Quorbit
