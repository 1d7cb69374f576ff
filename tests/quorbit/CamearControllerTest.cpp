/*
 * Drives the camera rig through its states and checks its height and field of view against worked
 * numbers. A strike swings the rig up and hands over to following; the flight states bring it to
 * the fly place and then home, while the zoom eases toward mGoalSize. The game manager supplies
 * the input: the tests set mPlayerForce, m_camGoalPos or mPause before stepping. Most tests call
 * Step() themselves, one call standing for one 0.02 s step, and the last lets engine frames do it.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "platform/render/Camera.h"

namespace quorbit_view_test {
namespace {

using Quorbit::CamState;

class CamearControllerTest : public ViewFixture {
 protected:
  float Y() const { return rig->transform().position().y; }
  // Reads the right camera on behalf of the three; AllFov keeps them equal where a test needs
  // another starting view.
  float Fov() const { return camera->m_RightCam->fieldOfView; }
  void AllFov(float fov) {
    for (auto* cam : {camera->m_RightCam.Get(), camera->m_LeftCam.Get(), camera->m_DetailCam.Get()}) cam->fieldOfView = fov;
  }
  // Steps taken in Strike before the rig follows.
  int StrikeSteps() {
    int steps = 0;
    // The cap ends the loop if the rig never leaves Strike, so the test fails instead of hanging.
    while (camera->camState == CamState::Strike && steps < 100) {
      camera->Step();
      ++steps;
    }
    return steps;
  }
};

TEST_F(CamearControllerTest, ATakesItsRestPlaceWhenCreated) {
  EXPECT_EQ(camera->thisPos, (platform::Vec3{0, 0, -6}));
  EXPECT_EQ(camera->camState, CamState::Wait);
  EXPECT_FLOAT_EQ(camera->mGoalSize, 60);
}

TEST_F(CamearControllerTest, AStrikeSwingsUpByItsForceThenFollows) {
  struct Case {
    float force;
    float target;  // F² × 2
    int steps;     // F² × 0.1 s of 0.02 s steps
  };
  // Force 0.6 gives a height of 0.36 × 2 = 0.72 and a swing of 0.036 s, passed on the second step
  // at 0.04 s. Force 1 gives 0.1 s, which takes a sixth step to pass.
  for (const Case c : {Case{1.0f, 2.0f, 6}, Case{0.6f, 0.72f, 2}}) {
    SCOPED_TRACE(c.force);
    // Puts the rig back at height 0, from which the first step of the next case is measured.
    camera->Reset();
    mgr->mPlayerForce = c.force;
    camera->camState = CamState::Strike;
    camera->Step();
    EXPECT_NEAR(Y(), c.target * 0.2f, 1e-5);  // a fifth of the way each step
    // The one added is the step already taken above.
    EXPECT_EQ(StrikeSteps() + 1, c.steps);
    EXPECT_EQ(camera->camState, CamState::Follow);
    // The timer is cleared on leaving, so the next strike counts from zero.
    EXPECT_FLOAT_EQ(camera->mTime, 0);
  }
}

TEST_F(CamearControllerTest, FollowReturnsHomeThenTracksTheCrackDown) {
  rig->transform().position({0, 1, -6});
  camera->camState = CamState::Follow;
  mgr->m_camGoalPos = {0, 2, -6};  // above 0: back to the rest place
  camera->Step();
  // A tenth of the way from 1 to the rest height 0; the goal's own height of 2 plays no part.
  EXPECT_NEAR(Y(), 0.9f, 1e-5);

  mgr->m_camGoalPos = {0, -0.5f, -6};  // the crack's segments: follow down
  camera->Step();
  // Following down covers 0.15 of the gap: from 0.9 to -0.5 that is 0.21, leaving the rig at 0.69.
  EXPECT_NEAR(Y(), 0.9f + (-0.5f - 0.9f) * 0.15f, 1e-5);

  rig->transform().position({0, -1, -6});  // below the goal already: stay
  camera->Step();
  EXPECT_FLOAT_EQ(Y(), -1);
}

TEST_F(CamearControllerTest, HomingRisesThenEasesToTheFlyPlace) {
  camera->camState = CamState::FlyOne;
  camera->Step();
  // Low down the rig rises at a steady 8 units per second, 0.16 per step.
  EXPECT_NEAR(Y(), 8 * 0.02f, 1e-5);
  rig->transform().position({0, 1, -6});
  camera->Step();
  // Nearer the fly place it takes a tenth of the gap, here a tenth of the 0.5 left to 1.5.
  EXPECT_NEAR(Y(), 1 + 0.5f * 0.1f, 1e-5);
  rig->transform().position({0, 2.5f, -6});
  camera->Step();
  // Above the fly place the rig stays where it is and is not drawn back down.
  EXPECT_FLOAT_EQ(Y(), 2.5f);
}

TEST_F(CamearControllerTest, ZoomGoalsFollowThePlanetSize) {
  EXPECT_FLOAT_EQ(Quorbit::CamearController::GoalSizeFor(1.5f), 60);
  EXPECT_FLOAT_EQ(Quorbit::CamearController::GoalSizeFor(7), 94);
  // Sizes 9 and 12 share a goal, so the zoom has levelled off by then.
  EXPECT_FLOAT_EQ(Quorbit::CamearController::GoalSizeFor(9), 101);
  EXPECT_FLOAT_EQ(Quorbit::CamearController::GoalSizeFor(12), 101);
}

TEST_F(CamearControllerTest, ZoomWidensAtHalfSpeedAndNarrowsAtFull) {
  camera->mGoalSize = 94;
  camera->camState = CamState::Crack;
  camera->Step();
  // Widening takes 0.05 of the 34 degrees, 1.7 in this step; narrowing below takes 0.04 of them,
  // 1.36.
  EXPECT_NEAR(Fov(), 60 + 34 * 0.05f, 1e-4);
  EXPECT_FLOAT_EQ(camera->m_DetailCam->fieldOfView, Fov());

  AllFov(94);
  camera->mGoalSize = 60;
  camera->camState = CamState::FlyOne;
  // Already above the fly place, so homing leaves the height alone and the zoom is what changes.
  rig->transform().position({0, 3, -6});
  camera->Step();
  EXPECT_NEAR(Fov(), 94 - 34 * 0.04f, 1e-4);
}

TEST_F(CamearControllerTest, LandingEasesHomeAndBackToTheRestingView) {
  AllFov(70);
  rig->transform().position({0, 1, -6});
  camera->camState = CamState::FlyTwo;
  camera->Step();
  EXPECT_NEAR(Y(), 0.9f, 1e-5);
  EXPECT_NEAR(Fov(), 69.8f, 1e-4);
}

TEST_F(CamearControllerTest, PauseHoldsSwingHomingAndZoomButNotTheEasing) {
  mgr->mPause = true;
  AllFov(70);
  camera->mGoalSize = 94;

  mgr->mPlayerForce = 1;
  camera->camState = CamState::Strike;
  camera->Step();
  EXPECT_FLOAT_EQ(Y(), 0);
  camera->camState = CamState::FlyOne;
  camera->Step();
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FLOAT_EQ(Fov(), 70);
  camera->camState = CamState::Crack;
  camera->Step();
  EXPECT_FLOAT_EQ(Fov(), 70);

  rig->transform().position({0, 1, -6});
  camera->camState = CamState::Follow;
  camera->Step();
  EXPECT_NEAR(Y(), 0.9f, 1e-5);
  camera->camState = CamState::FlyTwo;
  camera->Step();
  // Continues from the 0.9 left by Follow: another tenth toward 0 gives 0.81, even though the game
  // is paused.
  EXPECT_NEAR(Y(), 0.81f, 1e-5);
  EXPECT_FLOAT_EQ(Fov(), 70);  // its zoom back is held
}

TEST_F(CamearControllerTest, ResetPutsTheRigAndAllThreeViewsBack) {
  AllFov(90);
  camera->mGoalSize = 90;
  camera->camState = CamState::Crack;
  rig->transform().position({0, -3, -6});
  camera->Reset();
  EXPECT_EQ(camera->camState, CamState::Wait);
  EXPECT_FLOAT_EQ(camera->mGoalSize, 60);
  EXPECT_EQ(rig->transform().position(), camera->thisPos);
  for (auto* cam : {camera->m_RightCam.Get(), camera->m_LeftCam.Get(), camera->m_DetailCam.Get()})
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
}

TEST_F(CamearControllerTest, TheRigMovesOnTheFixedStep) {
  camera->camState = CamState::FlyOne;
  Frames(30);  // half a second: 25 fixed steps
  // The bounds are loose on purpose: the rig rises quickly at first, then eases toward 1.5 without
  // passing it.
  EXPECT_GT(Y(), 0.5f);
  EXPECT_LT(Y(), 1.5f);
}

}  // namespace
}  // namespace quorbit_view_test
