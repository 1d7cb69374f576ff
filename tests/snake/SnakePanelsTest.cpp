// The shipped snake scene's panels: the revive offer's time-out, its one choice and the video's result
// coming back through the shop to the object tagged "SnakeReviveUI"; the end panel's run end, restart and home.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../services/RecordingPlugin.h"
#include "app/Components.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "snake/Ball.h"
#include "snake/EndUIController.h"
#include "snake/GameController.h"
#include "snake/ReviveUIController.h"
#include "snake/SnakeMovement.h"

namespace {

using GC = Snake::GameController;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

class SnakePanelsTest : public ::testing::Test {
 protected:
  SnakePanelsTest() { Open(); }
  ~SnakePanelsTest() override { Close(); }
  void Open() {
    dir = std::filesystem::temp_directory_path() / ("vexo-snake-revive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    previousAssets = platform::Files::AssetsPath();
    previousData = platform::Files::PersistentDataPath();
    platform::Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
    platform::Files::SetPersistentDataPath(dir);
    platform::Log::SetEchoInfo(false);
    platform::Screen::Set(1080, 1920);
    app::RegisterComponents();
    Quorbit::GameData::Inst().Reset();
    GC::gameState = GC::GameState::A;
    GC::SCORE = 0;
    GC::revived = false;
    Snake::SnakeMovement::invincible = false;
    Shop::canShowAd = true;
    scope.plugin->calls.clear();
    scope.plugin->ints["ifSucFetchIncentivizedVideoWithPlacement"] = 1;
    ScreenRoutes::Inst().SelectedGameName = [] { return std::string("snake"); };
    engine = std::make_unique<platform::Engine>(std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes");
    engine->System<platform::BridgeSystem>();
    EXPECT_TRUE(engine->scenes().LoadScene("Snake"));
    Frames(10);
    sm = engine->world().FindWithTag("SnakeManager")->GetComponent<Snake::SnakeMovement>();
  }
  void Close() {
    engine.reset();
    ScreenRoutes::Inst().SelectedGameName = nullptr;
    Shop::canShowAd = false;
    Quorbit::AssetBundleManager::GetInstance().UIObjDic.AssetDic.clear();
    platform::Files::SetAssetsPath(previousAssets);
    platform::Files::SetPersistentDataPath(previousData);
    std::filesystem::remove_all(dir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // The snake dies and the offer has had time to open.
  platform::GameObject* Die() {
    GC::SCORE = 12;
    while (!sm->balls.empty()) sm->RemoveTail();
    Frames(1);
    return Panel();
  }
  // Found through the controller: a tag finds only active objects.
  platform::GameObject* Panel() {
    Snake::ReviveUIController* offer = GC::Inst()->ReviveUI.Get();
    return offer ? offer->gameObject() : nullptr;
  }
  platform::GameObject* Child(platform::GameObject* panel, int index) {
    return panel->transform().GetChild(index)->gameObject();
  }
  void Tap(platform::GameObject* panel, int index) { Child(panel, index)->GetComponent<platform::Button>()->onClick.Invoke(); }
  size_t VideosAsked() const { return scope.plugin->ArgsOf("showIncentivizedVideoWithPlacement").size(); }

  std::filesystem::path dir, previousAssets, previousData;
  services_test::PluginScope scope;
  std::unique_ptr<platform::Engine> engine;
  Snake::SnakeMovement* sm = nullptr;
  platform::LogCapture log;
};

TEST_F(SnakePanelsTest, TheOfferIsHiddenAtLoadAndOpensWhenTheSnakeDiesWithAVideoReady) {
  platform::GameObject* panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(engine->world().FindWithTag("SnakeReviveUI"));
  ASSERT_EQ(Die(), panel);
  EXPECT_EQ(engine->world().FindWithTag("SnakeReviveUI"), panel) << "where the shop sends the video's result";
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(Child(panel, 3)->activeSelf()) << "decline comes later";
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

TEST_F(SnakePanelsTest, LeftAloneTheOfferShowsDeclineAfter2sEmptiesItsRingIn5sAndEndsTheRun) {
  platform::GameObject* panel = Die();
  const auto* ring = Child(Child(panel, 1), 0)->GetComponent<platform::Image>();
  Seconds(0.333 + 1.9);
  EXPECT_FALSE(Child(panel, 3)->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(Child(panel, 3)->activeSelf());
  EXPECT_GT(ring->fillAmount, 0.4f);
  EXPECT_EQ(GC::gameState, GC::GameState::B);
  Seconds(3.6);
  EXPECT_FLOAT_EQ(ring->fillAmount, 1) << "the empty ring is refilled for the next time";
  EXPECT_EQ(GC::gameState, GC::GameState::C) << "the run has ended";
  EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, 12);
  EXPECT_EQ(VideosAsked(), 0u);
}

TEST_F(SnakePanelsTest, TheFirstChoiceLocksTheOffer) {
  struct Case {
    const char* name;
    double before;  // seconds from the opening to the first tap
    int first, second;
  };
  for (const Case c : {Case{"two taps on revive", 1, 1, 1}, Case{"revive then continue", 1, 1, 2},
                       Case{"revive as the ring runs out", 0.333 + 4.85, 1, 1}, Case{"decline then revive", 3, 3, 1}}) {
    SCOPED_TRACE(c.name);
    Close();
    Open();
    platform::GameObject* panel = Die();
    Seconds(c.before);
    Tap(panel, c.first);
    Frames(3);
    Tap(panel, c.second);
    Seconds(6);
    if (c.first == 3) {
      EXPECT_EQ(VideosAsked(), 0u);
      EXPECT_EQ(GC::gameState, GC::GameState::C);
    } else {
      EXPECT_EQ(VideosAsked(), 1u);
      EXPECT_EQ(GC::gameState, GC::GameState::D) << "frozen while the video plays";
    }
  }
}

TEST_F(SnakePanelsTest, AWatchedVideoRevivesTheSnake25LowerShieldedAndAFailedOneEndsTheRun) {
  Shop shop;
  platform::GameObject* panel = Die();
  const float diedAt = sm->PartAmountTextMesh->transform()->position().y;
  Seconds(1);
  Tap(panel, 1);
  Seconds(0.5);
  ASSERT_EQ(VideosAsked(), 1u);
  shop.OnVideoFinishCallBack("revive");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(GC::gameState, GC::GameState::A);
  EXPECT_TRUE(Snake::SnakeMovement::invincible);
  ASSERT_FALSE(sm->balls.empty());
  EXPECT_NEAR(sm->balls.front()->transform()->position().y, diedAt - 25, 0.5f);
  EXPECT_EQ(GC::SCORE, 12) << "the run goes on";

  // A second death is not offered a revive; the next run's failed video ends it.
  Close();
  Open();
  Shop again;
  panel = Die();
  Seconds(1);
  Tap(panel, 2);
  Seconds(0.5);
  again.OnVideoDefeatCallBack("revive");
  Frames(1);  // the end panel's start-up settles the run
  EXPECT_EQ(GC::gameState, GC::GameState::C);
  EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, 12);
}

// The end panel, reached by a death with no video to offer.
class SnakeEndPanelTest : public SnakePanelsTest {
 protected:
  platform::GameObject* DieForGood(int best, int score) {
    Close();
    Open();
    Quorbit::GameData::Inst().BESTSCORE = GC::BESTSCORE = best;  // as read at the run's start
    scope.plugin->ints["ifSucFetchIncentivizedVideoWithPlacement"] = 0;
    GC::SCORE = score;
    while (!sm->balls.empty()) sm->RemoveTail();
    Frames(2);
    Snake::EndUIController* end = GC::Inst()->EndUI.Get();
    return end ? end->gameObject() : nullptr;
  }
  std::string TextOf(platform::GameObject* panel, int holder, int index) {
    return Child(Child(panel, holder), index)->GetComponent<platform::Text>()->text;
  }
};

TEST_F(SnakeEndPanelTest, TheRunEndsOnceShowingItsScoreAgainstTheBestItHadToBeat) {
  struct Case {
    int best, score;
    const char* mark;
  } cases[] = {{10, 12, "NEW BEST"}, {12, 12, "NEW BEST"}, {20, 12, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    platform::GameObject* panel = DieForGood(c.best, c.score);
    ASSERT_TRUE(panel && panel->activeSelf());
    EXPECT_FALSE(Panel()->activeSelf()) << "no revive offer without a video";
    EXPECT_EQ(TextOf(panel, 1, 0), c.mark);
    EXPECT_EQ(TextOf(panel, 1, 1), std::to_string(c.score));
    EXPECT_EQ(TextOf(panel, 2, 0), std::to_string(c.best));
    EXPECT_EQ(GC::gameState, GC::GameState::C);
    EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, c.score);
    EXPECT_EQ(Quorbit::GameData::Inst().BESTSCORE, std::max(c.best, c.score));
    EXPECT_EQ(scope.plugin->ArgsOf("submitScoreToCatagory").size(), 1u);
  }
}

TEST_F(SnakeEndPanelTest, RestartReloadsTheSceneForANewRunAndLocksOutHome) {
  platform::GameObject* panel = DieForGood(0, 7);
  const int runs = Quorbit::GameData::Inst().BrickPlayTimes;
  Snake::SnakeMovement::invincible = true;
  Tap(panel, 3);
  Tap(panel, 4);
  Seconds(1);
  ASSERT_TRUE(GC::Inst());
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, runs + 1) << "a fresh scene starts a new run";
  EXPECT_EQ(GC::gameState, GC::GameState::A);
  EXPECT_FALSE(Snake::SnakeMovement::invincible);
  EXPECT_FALSE(GC::Inst()->EndUI->gameObject()->activeSelf());
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "")) << "home was not tried as well";
}

TEST_F(SnakeEndPanelTest, TheFirstRunEndMayShowAnAdvertAndOneWithin60sOfPlayAfterItAdds15sAndShowsNone) {
  GC::ShowBigAd = GC::ShouldShowBigAd = true;  // as at the app's start
  GC::AdDownTime = GC::ShouldAdDownTime = 0;
  scope.plugin->ints["isBigAdAvailableWithPlacementInterval"] = 1;
  DieForGood(0, 3);
  EXPECT_EQ(scope.plugin->ArgsOf("showBigAdWithPlacementInterval").size(), 1u);
  EXPECT_FALSE(GC::ShowBigAd);
  EXPECT_TRUE(Quorbit::GameData::Inst().TodayFirstShowAds);
  EXPECT_TRUE(Quorbit::GameData::Inst().TodayFirstShouldAds);

  // The next run plays about 5 s.
  Close();
  Open();
  scope.plugin->ints["isBigAdAvailableWithPlacementInterval"] = 1;
  scope.plugin->ints["ifSucFetchIncentivizedVideoWithPlacement"] = 0;
  Seconds(5);
  const float played = GC::AdDownTime;
  EXPECT_NEAR(played, 5.2, 0.3);
  while (!sm->balls.empty()) sm->RemoveTail();
  Frames(2);
  EXPECT_TRUE(scope.plugin->ArgsOf("showBigAdWithPlacementInterval").empty());
  EXPECT_NEAR(GC::AdDownTime, played + 15, 0.1);
}

TEST_F(SnakeEndPanelTest, BuyingNoAdsOnTheOpenPanelLeavesThreeButtonsAndTheFormerNoAdsButtonShares) {
  platform::GameObject* panel = DieForGood(0, 3);
  platform::GameObject* row = Child(panel, 5);
  EXPECT_FLOAT_EQ(Child(row, 3)->transform().localPosition.x, 75);
  ASSERT_TRUE(ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds);
  ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds();  // what the shop does once no-ads is bought
  ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds();
  EXPECT_FALSE(Child(row, 4)->activeSelf()) << "the share button";
  EXPECT_FLOAT_EQ(Child(row, 1)->transform().localPosition.x, -150);
  EXPECT_FLOAT_EQ(Child(row, 2)->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(Child(row, 3)->transform().localPosition.x, 150);
  scope.plugin->calls.clear();
  Tap(row, 3);
  EXPECT_EQ(scope.plugin->ArgsOf("shareApp").size(), 1u) << "once, however often the row was arranged";
}

}  // namespace
