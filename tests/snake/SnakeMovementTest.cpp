// The snake's body and steering: the trail, the drag's force, the side limit, eating, and a
// snake that has lost its last ball.
#include "SnakeFixture.h"

using namespace snake_test;
using platform::Vec3;
using GC = Snake::GameController;

namespace {
// World x = 0 is at pixel 540, so x = 1 is at 540 + 120 = 660. This holds while the camera stays
// in the middle.
platform::Vec2 AtWorldX(float x) { return {540 + x * kPixelsPerUnit, 960}; }
}  // namespace

TEST_F(SnakeFixture, AStillSnakeOfFiveKeepsItsBallsWhereTheyAre) {
  BuildScene(false);
  Frames(60);  // climbs a while: the body lies along its trail
  // The limits go to zero together with the speed, so that it cannot be raised again from them.
  sm->speed = sm->minSpeed = sm->maxSpeed = 0;
  Frames(1);
  ASSERT_EQ(sm->balls.size(), 5u);
  std::vector<Vec3> before;
  for (auto* b : sm->balls) before.push_back(b->transform()->position());
  // A trail that went on recording while the snake stands still would grow without end.
  const size_t trail = sm->points.size();
  Frames(60);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(sm->balls[i]->transform()->position(), before[i]) << "ball " << i;
  EXPECT_EQ(sm->points.size(), trail);
  // Five balls have four gaps between them.
  EXPECT_NEAR(before[0].y - before[4].y, 4 * sm->spacing, 1e-3f) << "spacing along a straight climb";
}

TEST_F(SnakeFixture, DraggingOneUnitRightPushesTheHeadWith2500AndNoneBeyondTheSide) {
  BuildScene(false);
  Frames(2);
  auto* body = sm->balls.front()->GetComponent<platform::Rigidbody2D>();
  body->drag(0);  // the bare force: 2500 for one step of 0.02 s on a mass of 1
  pointer->held = true;
  // The press gets a frame of its own, so that the drag has a starting point before the pointer
  // moves.
  Frames(1);
  pointer->at = AtWorldX(1);
  Frames(1);
  // A frame of 1/60 s is shorter than a physics step of 0.02 s, so the push may need another frame
  // to show. The loop stops at the first speed seen, before a second push can add to it.
  for (int i = 0; i < 2 && body->velocity().x == 0; ++i) Frames(1);
  EXPECT_NEAR(body->velocity().x, 2500 * 0.02f, 1e-3f);

  body->velocity({0, 0});
  // Ends the first drag, so that the second starts from its own press in the middle.
  pointer->held = false;
  Frames(2);
  pointer->held = true;
  pointer->at = AtWorldX(0);
  Frames(1);
  Vec3 at = Head();
  // At 4.5 + 0.5 = 5, well outside the lane.
  at.x = kMaxX + 0.5f;
  sm->balls.front()->transform()->position(at);
  pointer->at = AtWorldX(1);
  // Two frames are 0.033 s, enough for at least one physics step in which a force would show.
  Frames(2);
  EXPECT_EQ(body->velocity().x, 0) << "no force while the head is past the side";
}

TEST_F(SnakeFixture, TheHeadNeverLeavesItsLane) {
  BuildScene(false);
  Frames(2);
  // 4.5 - 0.16 = 4.34.
  const float limit = kMaxX - 0.16f;  // half the head's picture
  pointer->held = true;
  for (float direction : {1.0f, -1.0f}) {
    for (int i = 0; i < 90; ++i) {
      // The pointer runs from 0 to 5.5 units, beyond the edge at 4.5, and then jumps back, so the
      // head is pushed hard both outwards and inwards.
      pointer->at = AtWorldX(direction * 0.5f * static_cast<float>(i % 12));
      Frames(1);
      ASSERT_LE(std::fabs(Head().x), limit + 1e-4f) << "frame " << i;
    }
  }
}

TEST_F(SnakeFixture, EatingAFoodOfThreeAddsThreeBallsAndTheLabelCountsThem) {
  BuildScene(false);
  Frames(2);
  EXPECT_EQ(label->text, "5");
  platform::GameObject* piece = world().Instantiate(*food);
  piece->SetActive(true);
  piece->transform().position(Head() + Vec3{0, 1.5f, 0});
  Frames(1);
  // Set after the food's first frame, so that its start-up cannot replace the 3.
  piece->GetComponent<Snake::FoodBehavior>()->foodAmount = 3;
  // At 4 units a second, the snake's lowest speed, 40 frames cover about 2.7 units, more than the
  // 1.5 to the food.
  Frames(40);
  EXPECT_EQ(sm->balls.size(), 8u);
  EXPECT_EQ(label->text, "8");
  EXPECT_TRUE(world().FindGameObjectsWithTag("Food").empty());
}

TEST_F(SnakeFixture, ASnakeThatLostItsLastBallDiesInThatFrameWithoutTouchingAHead) {
  BuildScene(false);
  Frames(2);
  while (!sm->balls.empty()) sm->RemoveTail();
  Frames(1);
  EXPECT_EQ(GC::gameState, GC::GameState::B);
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
  // The following frames must neither revive the snake nor end the run by themselves.
  Frames(5);
  EXPECT_EQ(GC::gameState, GC::GameState::B);
}

TEST_F(SnakeFixture, TheShieldDoublesTheSpeedAndEasesBackInItsLastSecond) {
  BuildScene(false);
  auto* shield = Make("Shield");
  shield->SetActive(false);
  auto* message = shield->AddComponent<Snake::ShieldMessage>();
  message->SM = RefTo(sm);
  sm->Shield = platform::Ref<platform::GameObject>(shield);
  Frames(2);
  // With all three equal, nothing but the shield can change the speed.
  sm->minSpeed = sm->maxSpeed = sm->speed = 4;
  sm->Simple();
  EXPECT_TRUE(Snake::SnakeMovement::invincible);
  EXPECT_EQ(sm->speed, 8);
  Frames(60 * 3);
  EXPECT_EQ(sm->speed, 8);
  // 90 more frames make 4.5 s in all: the speed has to lie between the doubled 8 and the plain 4.
  Frames(60 * 3 / 2);  // into the last second
  EXPECT_GT(sm->speed, 4);
  EXPECT_LT(sm->speed, 8);
  // At 5.5 s the shield must be over.
  Frames(60);
  EXPECT_FALSE(Snake::SnakeMovement::invincible);
  EXPECT_NEAR(sm->speed, 4, 1e-3f);
  EXPECT_FALSE(shield->activeSelf());
}
