// The generated field: the first scatter, barrier rows by the snake's length, biting a
// block, bars on blocks, the shield block's cycle and values, and the value ranges of a
// very long snake.
#include "SnakeFixture.h"

using namespace snake_test;
using platform::Vec3;
using GC = Snake::GameController;

namespace {
// The smallest life is the cheapest way through the row. An empty row gives 1 << 30, which would
// pass any lower bound, so the callers assert the row's size first.
int Lowest(const std::vector<Snake::AutoDestroy*>& row) {
  int low = 1 << 30;
  for (auto* b : row) low = std::min(low, b->life);
  return low;
}
}  // namespace

TEST_F(SnakeFixture, AtScoreZeroTheFirstScatterHasThreeOrFourBlocksAndNoShieldBlock) {
  BuildScene();
  Frames(1);
  EXPECT_TRUE(Blocks("SimpleBox").empty());
  platform::Transform& field = *blocks->transform();
  // One draw could hit an allowed count by luck, so forty are checked.
  for (int draw = 0; draw < 40; ++draw) {
    // New blocks are appended to the field's children, so the indices from the old count up to the
    // new one are exactly this draw's blocks.
    const int before = field.childCount();
    blocks->SpawnBlock();
    const int made = field.childCount() - before;
    EXPECT_TRUE(made == 3 || made == 4) << made << " in draw " << draw;
    for (int i = before; i < field.childCount(); ++i) {
      EXPECT_EQ(field.GetChild(i)->gameObject()->tag, "Box");
      world().Destroy(field.GetChild(i)->gameObject());
    }
    // Lets the destroyed blocks leave the field before the next draw counts its children.
    Frames(1);
  }
}

// The barrier row made for the snake's length, drawn many times.
struct BarrierCase {
  const char* name;
  int balls;
};

class BarrierRows : public SnakeFixture, public ::testing::WithParamInterface<BarrierCase> {};

TEST_P(BarrierRows, AlwaysLeaveAWayTheSnakeCanAfford) {
  BuildScene();
  Frames(1);
  const int n = GetParam().balls;
  // A new snake has five balls, so ten need only five more; the lengths one and two are reached by
  // dropping balls from the tail instead.
  if (n > 5) sm->CreateBalls(n - 5);
  while (static_cast<int>(sm->balls.size()) > n) sm->RemoveTail();
  for (int draw = 0; draw < 60; ++draw) {
    blocks->SpawnBarrier();
    std::vector<Snake::AutoDestroy*> row;
    // SpawnBarrier returns nothing, so its row is known by its height, Zero.y. No frame runs
    // between draws, so blocks of earlier draws may still be found and are left out by
    // destroying().
    for (auto* b : Blocks())
      if (std::fabs(b->transform()->position().y - blocks->Zero.y) < 1e-3f && !b->gameObject()->destroying())
        row.push_back(b);
    SCOPED_TRACE("draw " + std::to_string(draw));
    if (n == 1) {
      // One ball cannot pay for even a block of 1 and live, so a column has to stay open and the
      // other four may be strong.
      ASSERT_EQ(row.size(), 4u) << "one column open";
      EXPECT_GE(Lowest(row), 10);
    } else if (n == 2) {
      ASSERT_EQ(row.size(), 5u);
      // With two balls the row may be closed, because a block of 1 still leaves one ball.
      EXPECT_EQ(Lowest(row), 1);
    } else {
      ASSERT_EQ(row.size(), 5u);
      int weak = 0;
      for (auto* b : row) {
        // Ten balls survive a block of up to 6 with at least four left. The values 7 and 8 must
        // not occur, so a block is clearly weak or clearly strong.
        EXPECT_TRUE(b->life <= 6 || b->life >= 9) << b->life;
        weak += b->life <= 6;
      }
      EXPECT_GE(weak, 1);
      EXPECT_LE(weak, 3);
    }
    for (auto* b : row) world().Destroy(b->gameObject());
  }
}

INSTANTIATE_TEST_SUITE_P(BySnakeLength, BarrierRows,
                         ::testing::Values(BarrierCase{"OneBall", 1}, BarrierCase{"TwoBalls", 2},
                                           BarrierCase{"TenBalls", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnakeFixture, PushingABlockOfThreeTakesTwelveStepsThreeBallsAndGivesThreePoints) {
  BuildScene(false);
  Frames(2);
  // The block is 1.8 high, so its lower edge is 2 - 0.9 = 1.1 above the head, out of reach in the
  // one frame that follows. The touches below are then the only ones.
  Snake::AutoDestroy* block = PlaceBlock(Head() + Vec3{0, 2, 0}, 3);
  Frames(1);
  const Vec3 size = block->transform()->localScale;
  platform::Collision2D touch;
  touch.gameObject = platform::Ref<platform::GameObject>(sm->balls.front()->gameObject());
  std::vector<float> widths;
  for (int step = 1; step <= 12; ++step) {
    // Called by hand rather than by the physics, so that each pass is exactly one contact step.
    block->OnCollisionStay2D(touch);
    widths.push_back(block->transform()->localScale.x - size.x);
    // Integer division: steps 1 to 3 leave 3, step 4 leaves 2, step 8 leaves 1 and step 12 leaves
    // 0.
    EXPECT_EQ(block->life, 3 - step / 4) << "step " << step;
  }
  EXPECT_EQ(sm->balls.size(), 2u);
  EXPECT_EQ(GC::SCORE, 3);
  EXPECT_NEAR(widths[2], 3 * 0.0125f, 1e-5f) << "three swells";
  EXPECT_EQ(widths[3], 0) << "back to its size at the bite";
  Frames(1);
  EXPECT_TRUE(Blocks().empty()) << "used up, it bursts";
}

TEST_F(SnakeFixture, TheClimbingHeadBitesABlockOfThreeAwayThroughThePhysics) {
  BuildScene(false);
  Frames(2);
  PlaceBlock({Head().x, Head().y + 3, 0}, 3);
  // At most four seconds of climbing; the limit keeps a head that gets stuck from hanging the
  // test.
  for (int i = 0; i < 240 && !Blocks().empty(); ++i) Frames(1);
  EXPECT_TRUE(Blocks().empty());
  EXPECT_EQ(sm->balls.size(), 2u);
  EXPECT_EQ(GC::SCORE, 3);
}

TEST_F(SnakeFixture, ABarSpawnedOnABlockIsRemoved) {
  BuildScene(false);
  Frames(1);
  PlaceBlock({0, 10, 0}, 5);
  // The block reaches from 9.1 to 10.9 in height, so the bar centred at 10.3 lies on it while the
  // one at 12 is centred above it.
  for (Vec3 at : {Vec3{0.9f, 10.3f, 0}, Vec3{0.9f, 12, 0}}) {
    platform::GameObject* made = world().Instantiate(*bar);
    made->SetActive(true);
    made->transform().position(at);
  }
  Frames(1);
  const auto left = world().FindGameObjectsWithTag("Bar");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FLOAT_EQ(left.front()->transform().position().y, 12);
}

TEST_F(SnakeFixture, TheShieldBlockIsWorth25ThenFiveMoreEachTimeUpTo50) {
  BuildScene();
  Frames(1);
  // At score zero no shield block is made, so the run needs a point first.
  GC::SCORE = 1;
  std::vector<int> values;
  for (int round = 0; round < 7; ++round) {
    for (int tries = 0; tries < 5 && Blocks("SimpleBox").empty(); ++tries) blocks->SpawnBlock();
    const auto shields = Blocks("SimpleBox");
    ASSERT_EQ(shields.size(), 1u) << "round " << round;
    values.push_back(shields.front()->life);
    // Life 0 uses the block up in the next frame without costing the snake a ball, so the snake
    // lasts all seven rounds.
    shields.front()->life = 0;  // bitten away
    Frames(1);
    Snake::SnakeMovement::invincible = false;  // the shield it gave is not what is measured
    // Drops the snake's pending timed calls, so that the end of one shield cannot fall into a
    // later round.
    sm->CancelInvoke();
  }
  // The value is 25 + 5 × round, capped: round 5 reaches 50 and round 6 stays there.
  EXPECT_EQ(values, (std::vector<int>{25, 30, 35, 40, 45, 50, 50}));
}

TEST_F(SnakeFixture, AShieldBlockTakenByTheLastBallLetsTheNextOneCome) {
  BuildScene();
  Frames(1);
  GC::SCORE = 1;
  while (Blocks("SimpleBox").empty()) blocks->SpawnBlock();
  EXPECT_FALSE(blocks->canSimple);
  while (!sm->balls.empty()) sm->RemoveTail();
  Blocks("SimpleBox").front()->life = 0;
  Frames(1);
  // If this stayed false, no further shield block could come.
  EXPECT_TRUE(blocks->canSimple);
  EXPECT_EQ(blocks->simpleTime, 0) << "no shield for a snake that is gone";
  EXPECT_FALSE(Snake::SnakeMovement::invincible);
}

TEST_F(SnakeFixture, NoChunkIsMadeWhileTheSnakeHasNoBalls) {
  BuildScene();
  Frames(1);
  while (!sm->balls.empty()) sm->RemoveTail();
  GC::gameState = GC::GameState::A;
  // The snake counts as far enough along for a new row, so an unchanged Zero.y has to come from
  // the missing balls.
  label->transform()->position({0, blocks->Zero.y + blocks->DistanceSnakeBarrier, 0});
  const float row = blocks->Zero.y;
  // Called directly, so that no frame can handle the snake's death first.
  blocks->Update();
  EXPECT_EQ(blocks->Zero.y, row);
}

TEST_F(SnakeFixture, ALongSnakesBlocksStayInRangeAndLargeValuesShowTheTopPicture) {
  BuildScene();
  Frames(1);
  sm->CreateBalls(400);
  for (int i = 0; i < 20; ++i) blocks->SpawnBlock();
  while (sm->balls.size() > 5) sm->RemoveTail();  // spares the physics four hundred balls in one place
  for (auto* b : Blocks()) {
    if (b->gameObject()->destroying()) continue;
    EXPECT_GE(b->life, 1);
    EXPECT_LE(b->life, 49);
  }
  // 80 is above the highest picture there is, so the block has to fall back to the one named 50.
  Snake::AutoDestroy* big = PlaceBlock({0, 30, 0}, 80);
  Frames(1);
  ASSERT_NE(big->sprite.Get(), nullptr);
  ASSERT_NE(big->sprite->sprite.Get(), nullptr);
  EXPECT_EQ(big->sprite->sprite->name(), "50");
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "no picture"));
}
