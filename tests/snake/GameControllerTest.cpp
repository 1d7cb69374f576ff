// The run's controller: the first run's report, the focus freeze, death and the run's end.
#include "SnakeFixture.h"

using namespace snake_test;
using GC = Snake::GameController;

namespace {
// Compares whole texts, so an event with a longer or shorter name does not count.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}  // namespace

TEST_F(SnakeFixture, TheFirstRunEverIsReportedAndCountedOnce) {
  BuildScene(false);
  Frames(1);
  EXPECT_TRUE(Has(Texts(), "Process:GamePlayer:Brick"));
  EXPECT_TRUE(Has(Texts(), "BrickFirstStart"));
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, 1);
  // Without this the first run's events would still be in the list and the checks for their
  // absence would fail.
  plugin.calls.clear();
  // Restart renews the engine and the run's statics but keeps GameData, so the play counter goes
  // on from 1 to 2.
  Restart();
  BuildScene(false);
  Frames(1);
  EXPECT_FALSE(Has(Texts(), "Process:GamePlayer:Brick"));
  EXPECT_FALSE(Has(Texts(), "BrickFirstStart"));
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, 2);
}

TEST_F(SnakeFixture, ASaturatedPlayCounterStaysAtItsTop) {
  // One more than this would overflow a signed int, so the counter has to stop here.
  Quorbit::GameData::Inst().BrickPlayTimes = std::numeric_limits<int>::max();
  BuildScene(false);
  Frames(1);
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, std::numeric_limits<int>::max());
}

TEST_F(SnakeFixture, LosingFocusFreezesTheRunAndItResumesOneSecondAfterFocusReturns) {
  BuildScene(false);
  Frames(30);
  world().BroadcastApplicationFocus(false);
  EXPECT_EQ(GC::gameState, GC::GameState::D);
  const float frozenAt = Head().y;
  Frames(60);
  EXPECT_EQ(Head().y, frozenAt);
  world().BroadcastApplicationFocus(true);
  // 54 frames are 0.9 s, just short of the second; the 9 that follow make 1.05 s. The margins on
  // both sides keep the test from hanging on one exact frame.
  Frames(54);
  EXPECT_EQ(GC::gameState, GC::GameState::D);
  Frames(9);
  EXPECT_EQ(GC::gameState, GC::GameState::A);
  Frames(2);
  EXPECT_GT(Head().y, frozenAt);
}

TEST_F(SnakeFixture, TheRunsEndSettlesTheScoresAndClearsTheField) {
  // Lower than the 37 scored below, so the run has to raise the record.
  Quorbit::GameData::Inst().BESTSCORE = 20;
  BuildScene();
  Frames(2);
  GC::SCORE = 37;
  gc->GameOver();
  // Destroyed objects leave the world in this frame; searching by tag before it could still find
  // them.
  Frames(1);
  const std::vector<std::string> texts = Texts();
  EXPECT_TRUE(Has(texts, "Process:End:Brick:37"));
  EXPECT_TRUE(Has(texts, "BrickFirstEnd"));
  EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, 37);
  EXPECT_EQ(Quorbit::GameData::Inst().BESTSCORE, 37);
  // The score is zero again although 37 was reported and saved, so it must be cleared last.
  EXPECT_EQ(GC::SCORE, 0);
  EXPECT_EQ(GC::gameState, GC::GameState::C);
  for (const char* tag : {"Box", "Bar", "SimpleBox", "Snake", "Food"})
    EXPECT_TRUE(world().FindGameObjectsWithTag(tag).empty()) << tag;
}

TEST_F(SnakeFixture, DyingWithoutAVideoReportsTheReviveThatCouldNotBeOffered) {
  // The plug-in is given no answer that a video is ready, so the wish for one is reported but not
  // the showing.
  BuildScene(false);
  Frames(2);
  while (!sm->balls.empty()) sm->RemoveTail();
  Frames(1);
  const std::vector<std::string> texts = Texts();
  EXPECT_TRUE(Has(texts, "Ads:Ads:Video_Re_Should_Brick"));
  EXPECT_FALSE(Has(texts, "Ads:Ads:Video_Re_Show_Brick"));
  EXPECT_FALSE(GC::revived);
}

TEST_F(SnakeFixture, ARevivedSnakeStarts25BelowWhereItDiedShieldedAndASecondDeathEndsTheRun) {
  BuildScene(false);
  Frames(30);
  while (!sm->balls.empty()) sm->RemoveTail();
  Frames(1);
  ASSERT_EQ(GC::gameState, GC::GameState::B);
  // The balls are gone and Head() cannot be called, so the label, which is still there, tells the
  // height of the death.
  const float diedAt = label->transform()->position().y;
  gc->GameContinue();
  EXPECT_EQ(GC::gameState, GC::GameState::A);
  EXPECT_TRUE(GC::revived);
  EXPECT_TRUE(Snake::SnakeMovement::invincible);
  ASSERT_EQ(sm->balls.size(), 5u);
  EXPECT_NEAR(Head().y, diedAt - 25, 1e-3f);
  Frames(60 * 6);  // the shield is over
  EXPECT_FALSE(Snake::SnakeMovement::invincible);
  // The first death has reported its own events; only those of the second may count below.
  plugin.calls.clear();
  while (!sm->balls.empty()) sm->RemoveTail();
  Frames(1);
  EXPECT_EQ(GC::gameState, GC::GameState::B);
  EXPECT_FALSE(GC::revived) << "the next run may be revived again";
  EXPECT_FALSE(Has(Texts(), "Ads:Ads:Video_Re_Should_Brick")) << "no revive is offered twice";
}
