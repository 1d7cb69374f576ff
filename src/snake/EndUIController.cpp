#include "snake/EndUIController.h"

#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AnalysisMgr.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::Shop;
constexpr const char* kBigAdPlacement = "startGame";
constexpr int kBigAdInterval = 10;
// A finished run counts as this much play towards the next advert.
constexpr float kRunCredit = 15;

platform::GameObject* ChildAt(platform::GameObject* parent, int index) {
  platform::Transform* child = parent ? parent->transform().GetChild(index) : nullptr;
  return child ? child->gameObject() : nullptr;
}

platform::Text* TextAt(platform::GameObject* parent, int index) {
  platform::GameObject* o = ChildAt(parent, index);
  return o ? o->GetComponent<platform::Text>() : nullptr;
}

bool NoAdsOwned() {
  const Shop* shop = Shop::Inst();
  return shop && shop->IsNoAds();
}

}  // namespace

void EndUIController::Start() {
  platform::GameObject* root = gameObject();
  NewBest = TextAt(ChildAt(root, 1), 0);
  Score = TextAt(ChildAt(root, 1), 1);
  BestScore = TextAt(ChildAt(root, 2), 0);
  RestartBtn = ChildAt(root, 3);
  HomeBtn = ChildAt(root, 4);
  platform::GameObject* row = ChildAt(root, 5);
  SetBtn = ChildAt(row, 1);
  RankBtn = ChildAt(row, 2);
  NoAdsBtn = ChildAt(row, 3);
  ShareBtn = ChildAt(row, 4);
  GradeBtn = ChildAt(row, 5);
  Animator_ = root->GetComponent<platform::Animator>();
  const platform::Ref<EndUIController> self(this);
  const auto wire = [&](platform::GameObject* button, void (*press)(EndUIController&)) {
    if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr)
      b->onClick.AddListener([self, press] {
        if (EndUIController* panel = self.Get()) press(*panel);
      });
  };
  wire(RestartBtn.Get(), [](EndUIController& p) {
    if (!p.Choose()) return;
    p.num = 1;
    p.Play("Exit");
    p.Invoke("Exit", kExitDelay);
  });
  wire(HomeBtn.Get(), [](EndUIController& p) {
    if (p.Choose()) p.Invoke("Home", kHomeDelay);
  });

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
  Play("Enter");
}

void EndUIController::Enter() {
  gameObject()->SetActive(true);
  if (Animator_) Play("Enter");
}

void EndUIController::ShowBigAds() {
  if (NoAdsOwned()) return;
  Quorbit::GameData& data = Quorbit::GameData::Inst();
  using GC = GameController;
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
  if (TolvaneIAPSDK::isBigAdAvailableWithPlacementInterval(kBigAdPlacement, kBigAdInterval) == 0 || !Shop::canShowAd)
    return;
  TolvaneIAPSDK::showBigAdWithPlacementInterval(kBigAdPlacement, kBigAdInterval);
  AnalysisMgr::OnUIFBEvent("DayAds_D" + std::to_string(data.Day + 100) + "_End_Brick");
  AnalysisMgr::OnUIEventNew("Ads:Ads_Day_BigAds:D" + std::to_string(data.Day + 1000) + ":BigAds_End_Brick");
  AnalysisMgr::OnUIEventNew("Ads:Ads:BigAds_End_Brick");
  AnalysisMgr::OnUIFBEvent("Ads_End_Brick");
  if (!data.TodayFirstShowAds) {
    AnalysisMgr::OnUIEvent("AdsCoverage:FirstShowAds");
    AnalysisMgr::OnUIFBEvent("AdsCover_FirstAds");
    data.TodayFirstShowAds = true;
  }
  GC::ShowBigAd = false;
  GC::AdDownTime = 0;
}

bool EndUIController::Choose() {
  if (mChosen) return false;
  mChosen = true;
  return true;
}

void EndUIController::Exit() {
  gameObject()->SetActive(false);
  if (num == 1) Restart();
}

void EndUIController::Restart() {
  SnakeMovement::invincible = false;
  // A new run in the same scene state.
  platform::Engine::Current().scenes().LoadSceneAsync("Snake");
}

void EndUIController::Home() {
  if (auto* audio = Quorbit::AudioController::Inst(); audio && audio->IsAudioOn()) audio->PlayButtonAudio();
  if (GameController* gm = GM.Get()) gm->GoHome();
}

void EndUIController::Play(const char* state) {
  if (platform::Animator* animator = Animator_.Get()) animator->Play(state);
}

void EndUIController::Reflect(platform::ClassBuilder<EndUIController>& c) {
  c.Field("GM", &EndUIController::GM)
      .Method("Exit", &EndUIController::Exit)
      .Method("Home", &EndUIController::Home);
}

}  // namespace Snake
