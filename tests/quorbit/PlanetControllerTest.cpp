// The planets: how many segments a strike cracks and how long each takes, the pause before a
// crack that stops just short, a strike too weak for any segment, pausing the rise and the
// crack, and the debris thrown at the strike.
#include "PlayFixture.h"

namespace quorbit_play_test {
namespace {

using Quorbit::PlayingState;

struct CountCase {
  float force, norm;
  int size, cracked;
};

TEST_F(PlayFixture, AStrikeCracksEverySegmentFromTheNormOnAndItsShareBelow) {
  const CountCase cases[] = {{0.6f, 0.6f, 6, 6}, {1, 0.6f, 3, 3}, {0.3f, 0.6f, 6, 3},
                             {0.3f, 0.6f, 5, 2}, {0.05f, 0.6f, 3, 0}};
  for (const CountCase& c : cases) {
    mgr->mPlayerForce = c.force;
    mgr->mNormForce = c.norm;
    EXPECT_EQ(planetOne->TearCount(c.size), c.cracked) << c.force << " on size " << c.size;
  }
}

struct SpeedCase {
  float force, norm;
  int size, realCount, segment;
  float wait;
};

TEST_F(PlayFixture, EverySegmentTakesTheShortestWaitButTheLastTakesLongerNearTheNorm) {
  const SpeedCase cases[] = {
      {1, 0.6f, 6, 6, 5, 0.06f},            // perfect: all at the shortest
      {0.8f, 0.6f, 6, 6, 2, 0.06f},         // not the last: 0.04 raised to the shortest
      {0.8f, 0.6f, 6, 6, 5, 0.32f},         // 0.08 / ((0.2 / 0.4) × 0.5)
      {0.6f, 0.6f, 6, 6, 5, 1},             // right at the norm: the longest
      {0.59f, 0.6f, 6, 5, 4, 0.12f * 0.08f / 0.11f},  // the force left over after whole steps of 0.12
      {0.3f, 0.6f, 6, 3, 0, 0.06f},
  };
  for (const SpeedCase& c : cases) {
    mgr->mPlayerForce = c.force;
    mgr->mNormForce = c.norm;
    EXPECT_NEAR(planetOne->TearSpeed(c.size, c.realCount, c.segment), c.wait, 1e-4f) << c.force;
  }
}

struct SuspenseCase {
  float short_;
  double pause;
};

// Times the gap between placing the segment before the last one and the camera following
// it, where the routine holds its breath.
TEST_F(PlayFixture, AStrikeJustShortOfTheNormWaitsBeforeTheCrackStops) {
  for (auto& row : mgr->m_PlantArray) row.m_Size = 6;
  StartPlay();
  const SuspenseCase cases[] = {{0.005f, 0.8}, {0.02f, 0.4}, {0.05f, 0}};
  for (const SuspenseCase& c : cases) {
    SCOPED_TRACE(c.short_);
    mgr->LevelReset();
    mgr->StartGame();
    UntilLanded();
    Strike(0.6f - c.short_);
    ASSERT_TRUE(FramesUntil([&] { return PiecesOnRight(planetOne) == 5; }, 200));
    const double placed = Now();
    const float followY = -0.5f * 4 + 0.5f;
    ASSERT_TRUE(FramesUntil([&] { return mgr->m_camGoalPos.y == followY; }, 200));
    EXPECT_NEAR(Now() - placed, c.pause, 1.5 / 60);
    ASSERT_TRUE(FramesUntil([&] { return mgr->End; }, 200)) << "judged in the end";
    EXPECT_EQ(PiecesOnRight(planetOne), 5);
  }
}

TEST_F(PlayFixture, AStrikeTooWeakForAnySegmentShowsOnlyTheFirstTip) {
  StartPlay();
  UntilLanded();
  Strike(0.05f);
  ASSERT_TRUE(FramesUntil([&] { return mgr->End; }, 200));
  EXPECT_EQ(PiecesOnRight(planetOne), 0);
  EXPECT_EQ(planetOne->m_CuspChild->transform().childCount(), 1);
  EXPECT_EQ(planetOne->transform()->childCount(), 5) << "the tip on the planet is gone";
}

TEST_F(PlayFixture, NoGameRunningMeansTheCrackRoutineDoesNothing) {
  StartPlay();
  UntilLanded();
  mgr->GameStart = false;
  Strike(0.9f);
  Seconds(2);
  EXPECT_EQ(PiecesOnRight(planetOne), 0);
  EXPECT_EQ(planetOne->m_CuspChild->transform().childCount(), 0);
  EXPECT_EQ(mgr->LevelNum, 0);
}

TEST_F(PlayFixture, PauseStopsTheRisingPlanetsAndHoldsTheCrackBetweenSegments) {
  StartPlay();
  Frames(3);
  mgr->mPause = true;
  const float y = planetOne->transform()->position().y;
  Seconds(0.5);
  EXPECT_EQ(planetOne->transform()->position().y, y);
  mgr->mPause = false;
  UntilLanded();

  Strike(0.8f);
  ASSERT_TRUE(FramesUntil([&] { return PiecesOnRight(planetOne) == 1; }, 60));
  mgr->mPause = true;
  Seconds(0.2);  // a segment whose wait had begun still comes
  const int held = PiecesOnRight(planetOne);
  EXPECT_LT(held, 3);
  Seconds(1);
  EXPECT_EQ(PiecesOnRight(planetOne), held);
  mgr->mPause = false;
  ASSERT_TRUE(FramesUntil([&] { return mgr->LevelNum == 1; }, 200)) << "resumes where it stopped";
  EXPECT_EQ(PiecesOnRight(planetOne), 3);
}

TEST_F(PlayFixture, TheStrikeThrowsTheUpperDebrisSizedByTheSegmentCount) {
  EXPECT_FLOAT_EQ(Quorbit::Detritus::SizeFor(2), 1.5f);
  EXPECT_NEAR(Quorbit::Detritus::SizeFor(6), 0.8333f, 1e-4f);
  Frames(1);
  mgr->mPlayerForce = 0.3f;
  const auto pieces = planetOne->m_DetritusChild->GetComponentsInChildren<Quorbit::Detritus>();
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->mPosNum = int(i % 3);
  planetOne->Strike(2);
  for (const Quorbit::Detritus* piece : pieces) {
    const float expected = piece->mPosNum == 0 ? 1.5f * 0.1f : 0;
    EXPECT_FLOAT_EQ(piece->transform()->localScale.x, expected);
    EXPECT_EQ(piece->mActiv, piece->mPosNum == 0);
  }
}

}  // namespace
}  // namespace quorbit_play_test
