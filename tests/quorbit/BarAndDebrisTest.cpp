// The force bar's swing and marker, the debris pieces' rest, flight and fade, and the strike
// effect's removal.
#include "PlayFixture.h"
#include "quorbit/EffectDes.h"

namespace quorbit_play_test {
namespace {

using Quorbit::PlayingState;

TEST_F(PlayFixture, TheBarSwingsFasterHigherUpTurnsAtTheEndsAndStandsStillWhilePaused) {
  Frames(1);
  // The speed at the top of the bar; between bottom and top it grows linearly from 0.2.
  mgr->mForceWaveSpeed = 12;
  mgr->PlayingState = PlayingState::WAVE;
  bar->ResetSlider();
  bar->Wave();
  EXPECT_NEAR(bar->Value(), 0.004f, 1e-6f) << "0.2 per second at the bottom";
  // At 0.99 the speed is 11.8 × 0.99 + 0.2 = 11.882 per second, so one 0.02 s step carries the
  // value to about 1.228, past the end.
  bar->mValue = 0.99f;
  bar->Wave();
  EXPECT_NEAR(bar->Value(), 0.99f + ((12 - 0.2f) * 0.99f + 0.2f) * 0.02f, 1e-5f) << "overshoots by one step";
  // The turn comes on the step after the overshoot, and that step already moves the value down.
  bar->Wave();
  EXPECT_EQ(bar->WaveDirection, -1);
  EXPECT_LT(bar->Value(), 1.2f);

  mgr->mPause = true;
  const float held = bar->Value();
  Frames(30);
  EXPECT_EQ(bar->Value(), held);
  mgr->mPause = false;
  // Two frames, because a single frame can pass without a fixed step.
  Frames(2);
  EXPECT_NE(bar->Value(), held);
}

TEST_F(PlayFixture, TheNormMarkerSlidesToTheNextNormInTenStepsWhileThePlanetsFly) {
  Frames(1);
  platform::Transform& marker = bar->m_NormForceSgin->transform();
  EXPECT_FLOAT_EQ(marker.localPosition.y, 100) << "the first planet's norm 0.6";
  // The marker's height is norm × 1000 − 500, so 0.8 gives 300 where 0.6 gave 100.
  mgr->mNormForceSginPos = {-102, 300, 0};  // a norm of 0.8
  mgr->PlayingState = PlayingState::STRIKE;
  // Resetting measures the way to the new goal, 300 − 100 = 200, which the flight then covers in
  // tenths of 20.
  bar->ResetSlider();
  EXPECT_FLOAT_EQ(bar->posDifference, 200);
  mgr->PlayingState = PlayingState::FLY;
  for (int step = 0; step < 9; ++step) bar->FixedUpdate();
  EXPECT_NEAR(marker.localPosition.y, 280, 1e-3f);
  bar->FixedUpdate();
  EXPECT_FLOAT_EQ(marker.localPosition.y, 300);
  // An eleventh step must not carry the marker past its goal.
  bar->FixedUpdate();
  EXPECT_FLOAT_EQ(marker.localPosition.y, 300);
}

TEST_F(PlayFixture, DebrisRestsInvisibleThenFliesAndFadesTheMiddleBandBarelyMoving) {
  Frames(1);
  auto pieces = planetOne->m_DetritusChild->GetComponentsInChildren<Quorbit::Detritus>();
  for (Quorbit::Detritus* piece : pieces) {
    EXPECT_EQ(piece->transform()->localScale, (platform::Vec3{0, 0, 0}));
    EXPECT_EQ(piece->transform()->localPosition, piece->Position());
    EXPECT_NEAR(piece->mMoveDirection.Length(), 1, 1e-5f);
    const float restY = piece->Position().y;
    // Indexed by mPosNum: band 0 rests exactly at 0.5, band 1 between -0.4 and 0.4, band 2 between
    // -0.5 and -0.4.
    const float low[] = {0.5f, -0.4f, -0.5f}, high[] = {0.5f, 0.4f, -0.4f};
    EXPECT_TRUE(restY >= low[piece->mPosNum] && restY <= high[piece->mPosNum]) << piece->mPosNum << " " << restY;
  }
  // Init is repeated until the piece lands in band 1, the one MiddleActiv sets off.
  Quorbit::Detritus& piece = *pieces.front();
  while (piece.mPosNum != 1) piece.Init();
  // Init may have changed the rest position, and the distance flown is measured from there.
  piece.transform()->localPosition = piece.Position();
  piece.MiddleActiv(1);
  piece.UpActiv(1);  // another band's call leaves it alone
  EXPECT_FLOAT_EQ(piece.transform()->localScale.x, 0.1f);
  Seconds(2);
  const platform::Vec3 moved = piece.transform()->localPosition - piece.Position();
  // At 0.1 units per second, two seconds allow at most 0.2 units.
  EXPECT_LE(moved.Length(), 0.1f * 2 + 1e-4f);
  EXPECT_NEAR(piece.mSprite->color.a, 0.5f, 0.02f);
  mgr->mPause = true;
  const platform::Vec3 held = piece.transform()->localPosition;
  Seconds(3);
  EXPECT_EQ(piece.transform()->localPosition, held) << "no flight while paused";
  EXPECT_LT(piece.mSprite->color.a, 0) << "the fade goes on and may pass zero";
}

TEST_F(PlayFixture, AStrikeEffectRemovesItselfAfterOneSecond) {
  Frames(1);
  auto* effect = Make("0-perfect(Clone)", sceneRoot);
  effect->AddComponent<Quorbit::EffectDes>();
  // The reference turns false once the object is destroyed, whereas the raw pointer could not be
  // tested after that.
  platform::Ref<platform::GameObject> alive(effect);
  Seconds(0.9);
  EXPECT_TRUE(alive);
  Seconds(0.2);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace quorbit_play_test
