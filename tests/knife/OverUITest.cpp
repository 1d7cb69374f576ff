// The knife end panel: what a finished run records and shows, the advert after a run, the
// no-ads row, and restart and home with the lock of the first choice.
#include <algorithm>
#include <fstream>

#include "KnifeAppFixture.h"
#include "frame/Extension.h"
#include "knife/OverUI.h"
#include "services/Shop.h"

namespace knife_test {

using Knife::UIType;
using TolvaneGame::Tools::Shop::Shop;

class OverUITest : public KnifeAppTest {
 protected:
  static Knife::OverUI& Over() { return *dynamic_cast<Knife::OverUI*>(UI().Layer(UIType::Over)); }
  static platform::GameObject* At(const char* path) { return Quorbit::Extension::ExtFindChild(Over().root(), path); }
  static bool Active(const char* path) { return At(path) && At(path)->activeSelf(); }
  static float X(const char* path) { return At(path)->transform().localPosition.x; }

  // Ends a run on `stage` with `score` points; returns once the panel has opened.
  void EndRun(int stage, int score, float adCounters = -1) {
    GoToStage(stage);
    if (adCounters >= 0) Params().ShowBigAdNumber = Params().ShowBigAdNumberLilun = adCounters;
    Params().KnifeScore = score;
    Game()->mCanShowVedio = false;  // no revive offer in between
    FailAThrow();
    ASSERT_TRUE(Over().IsShown());
    Seconds(0.5);
  }
  int Sent(const std::string& call) const { return plugin_->Count(call); }
};

// A first-ever run ended on stage 3: the new-player grace keeps the advert away, and the
// first-end events go once however many runs follow.
TEST_F(OverUITest, AFirstRunShowsNoAdvertAndReportsTheFirstEndsOnce) {
  Shop::canShowAd = true;
  StartKnife();
  Params().ShowBigAdNumber = 100;
  EndRun(2, 7);
  EXPECT_EQ(Sent("showBigAdWithPlacementInterval startGame"), 0);
  Over().ReStart();
  EndRun(1, 3);
  EXPECT_EQ(Sent("firebaseEvent FirstEnd"), 1);
  EXPECT_EQ(Sent("firebaseEvent KnifeFirstEnd"), 1);
  EXPECT_EQ(Quorbit::GameData::Inst().KnifePlayingCount, 2);
  EXPECT_EQ(Params().LastScore(), 3);
}

// A better score is the new best, marked and submitted; a lower one shows the best kept.
TEST_F(OverUITest, TheNewBestIsMarkedAndSubmittedALowerScoreShowsTheBest) {
  StartKnife();
  struct Case { int best, score; bool newBest; } cases[] = {{10, 25, true}, {40, 25, false}, {25, 25, false}};
  for (const Case& c : cases) {
    Params().BestScore(c.best);
    const int submitted = Sent("submitScoreToCatagory");
    EndRun(0, c.score);
    EXPECT_EQ(Active("ThisScore/hit"), c.newBest) << c.best;
    EXPECT_EQ(Active("BestScore"), !c.newBest) << c.best;
    EXPECT_EQ(Sent("submitScoreToCatagory") - submitted, c.newBest ? 1 : 0) << c.best;
    EXPECT_EQ(Params().BestScore(), std::max(c.best, c.score));
    EXPECT_EQ(At("ThisScore/Score")->GetComponent<platform::Text>()->text, "25");
    if (!c.newBest) {
      EXPECT_EQ(At("BestScore/Score")->GetComponent<platform::Text>()->text, std::to_string(c.best));
    }
    Over().ReStart();
    Seconds(0.5);
    EXPECT_FALSE(Over().IsShown());
  }
}

// Past the grace, an advert is asked for once the counter passes 45; without consent it is
// neither reported nor spent.
TEST_F(OverUITest, TheAdvertIsReportedAndSpentOnlyWhenAskedFor) {
  StartKnife();
  Quorbit::GameData::Inst().GameCount = 10;
  Params().BestLevel(6);
  for (bool consent : {false, true}) {
    Shop::canShowAd = consent;
    EndRun(0, 1, 44);  // the run's end adds 5 (and play about 1 a second)
    EXPECT_LT(Params().ShowBigAdNumberLilun, 2) << consent;  // due either way
    EXPECT_EQ(Sent("showBigAdWithPlacementInterval startGame"), consent ? 1 : 0);
    EXPECT_EQ(Sent("firebaseEvent Ads_End_Knife"), consent ? 1 : 0);
    EXPECT_EQ(Params().ShowBigAdNumber > 45, !consent);
    Over().ReStart();
  }
  EXPECT_EQ(Sent("firebaseEvent DayAds_D101_End_Knife"), 1);
  EXPECT_EQ(Sent("firebaseEvent Ads_Should_End_Knife"), 2);
}

// Buying no-ads with the panel open closes the row up to three at once, for the whole visit.
TEST_F(OverUITest, NoAdsBoughtOnThePanelLeavesThreeButtonsForTheVisit) {
  StartKnife();
  EndRun(0, 1);
  EXPECT_EQ(X("Button/noads"), 75);
  Over().Noads();
  ASSERT_TRUE(Until([] { return Shop::Inst()->IsNoAds(); }, 5));
  Seconds(0.1);
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(Active("Button/noads")) << run;
    EXPECT_EQ(X("Button/shezhi"), -150);
    EXPECT_EQ(X("Button/rank"), 0);
    EXPECT_EQ(X("Button/share"), 150);
    Over().ReStart();
    EndRun(0, 1);
  }
}

// Home resets the run, so the next visit starts on stage 1 with 0 points; the first choice
// locks the panel, so neither a second home nor a restart does anything more.
TEST_F(OverUITest, HomeResetsTheRunAndTheFirstChoiceLocksThePanel) {
  StartKnife();
  EndRun(3, 40);
  Over().ReStart();
  Over().Home();  // after restart: ignored
  EXPECT_NE(State(), nullptr);
  EXPECT_EQ(plugin_->Count("firebaseEvent BackHome_Knife"), 0);
  EndRun(6, 12);
  Over().Home();
  EXPECT_EQ(Params().KnifeStage, 0);
  EXPECT_EQ(Params().KnifeScore, 0);
  EXPECT_FALSE(Params().HasLevelData());
  ASSERT_TRUE(Until([] { return State() == nullptr; }, 5));
  EXPECT_EQ(plugin_->Count("firebaseEvent BackHome_Knife"), 1);
  EXPECT_EQ(Params().LastScore(), 12);
}

// A home scene damaged after the start is refused: the panel stays and answers the next choice.
TEST_F(OverUITest, ARefusedTripHomeLeavesThePanelAnswering) {
  const std::filesystem::path scenes = dir_ / "scenes";
  std::filesystem::copy(std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes", scenes);
  StartKnife(scenes);
  std::ofstream(scenes / "Home.json") << R"({"objects": [{"name": 7}]})";
  EndRun(2, 5);
  Over().Home();
  Frames(2);
  ASSERT_NE(State(), nullptr);
  EXPECT_TRUE(Over().IsShown());
  Over().ReStart();
  Seconds(0.5);
  EXPECT_FALSE(Over().IsShown()) << "restart answered";
}

}  // namespace knife_test
