/*
 * Steps an engine through frames of known length and compares tweened values, callback counts and
 * the number of live tweens with hand-worked numbers. Tests create tweens with the DO functions,
 * with Tween::To, or with the fixture's Number, which drives the fixture's own value field, and
 * then advance them with Play. Kill and DOKill can also finish a tween at once, without a frame.
 * Tests that check a value part way set linear easing, because only the end values are independent
 * of the curve.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "platform/core/Time.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "support/CaseNames.h"

using namespace platform;
using testing_support::TweenTest;

TEST_F(TweenTest, MovesFromWhereTheObjectIsWhenItStartsAndCompletesOnce) {
  Transform& t = world().CreateObject("mover")->transform();
  t.localPosition = {1, 2, 3};
  int completed = 0;
  // The handle is a Ref because it is looked at again after the tween has ended, when it must read
  // as empty.
  Ref<Tween> handle = &DOLocalMoveX(t, 5, 1).SetEase(Ease::Linear).SetDelay(0.5).OnComplete([&] { ++completed; });
  Play(0.25);
  t.localPosition.x = 3;  // moved during the delay: the tween starts from here
  // Uses up the rest of the 0.5 s delay exactly, so no distance is covered yet. The next 0.5 s is
  // half of the move from 3 to 5, which gives 4.
  Play(0.25);
  EXPECT_FLOAT_EQ(t.localPosition.x, 3);
  Play(0.5);
  EXPECT_FLOAT_EQ(t.localPosition.x, 4);
  EXPECT_FLOAT_EQ(t.localPosition.y, 2);  // other axes untouched
  EXPECT_TRUE(handle);
  Play(0.5);
  EXPECT_FLOAT_EQ(t.localPosition.x, 5);
  EXPECT_EQ(completed, 1);
  // Extra frames after the end show that completion is not reported again and that the finished
  // tween has left the system.
  Play(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(Playing(), 0);
}

// DOMove takes a world position: with the parent at x 10, a target of 12 leaves the child at local
// x 2. Only end values are checked, as no ease is set.
TEST_F(TweenTest, WorldMovesScalesAndRotationsReachTheirEnds) {
  GameObject* parent = world().CreateObject("parent");
  parent->transform().localPosition = {10, 0, 0};
  Transform& t = world().CreateObject("child", &parent->transform())->transform();
  DOMove(t, {12, 1, 0}, 0.5);
  DOScale(t, 2, 0.5);
  DOLocalRotate(t, {0, 0, 90}, 0.5);
  Play(0.5);
  EXPECT_NEAR(t.position().x, 12, 1e-4);
  EXPECT_NEAR(t.localPosition.x, 2, 1e-4);
  EXPECT_EQ(t.localScale, (Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(t.localEulerAngles.z, 90);
}

// From 350 to 10 the short way is 20 degrees forward, so half way is 360; the stored angle is not
// wrapped back to 0. Going the long way would pass 180 instead. FastBeyond360 keeps the full 720,
// where the short way would be no turn at all.
TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldToGoAround) {
  Transform& t = world().CreateObject("r")->transform();
  t.localEulerAngles.z = 350;
  DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_NEAR(t.localEulerAngles.z, 360, 1e-3);

  Transform& spin = world().CreateObject("spin")->transform();
  DOLocalRotate(spin, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_NEAR(spin.localEulerAngles.z, 360, 1e-3);
}

struct LoopCase {
  LoopType type;
  // Seconds played before the check; multiples of 0.25, so the frames land on it exactly.
  double at;
  float expected;
};

class Loops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

// Three plays of 0 → 10 over 1 s.
TEST_P(Loops, ValueFollowsThePlays) {
  const LoopCase c = GetParam();
  int steps = 0, completed = 0;
  Number(10, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completed;
  });
  // At 1.25 s the second play is a quarter done: Restart gives 2.5, while Yoyo runs back from 10
  // and gives 7.5. Both rest on 10 at 3 s, since the third Yoyo play runs forward again.
  Play(c.at);
  EXPECT_NEAR(value, c.expected, 1e-4);
  // Truncation counts whole plays, so 2.5 s means 2 steps. The last play counts as a step as well
  // as completing the tween.
  EXPECT_EQ(steps, static_cast<int>(c.at + 1e-9));
  EXPECT_EQ(completed, c.at >= 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Loops,
                         testing::Values(LoopCase{LoopType::Restart, 0.5, 5}, LoopCase{LoopType::Restart, 1.25, 2.5},
                                         LoopCase{LoopType::Restart, 3, 10}, LoopCase{LoopType::Yoyo, 1.25, 7.5},
                                         LoopCase{LoopType::Yoyo, 2.5, 5}, LoopCase{LoopType::Yoyo, 3, 10}),
                         [](const auto& info) {
                           // The loop type has to be in the name because both types are tested at
                           // 1.25 and 3, and gtest needs unique names.
                           return std::string(info.param.type == LoopType::Yoyo ? "Yoyo" : "Restart") + "At" +
                                  case_names::Number(info.param.at);
                         });

// A 0.25 s frame passes the ends at 0.1 and 0.2, so two steps are reported from one frame. With -1
// loops the tween never completes and stays live.
TEST_F(TweenTest, ALongFrameEndsEveryPlayItSpans) {
  int steps = 0;
  Number(1, 0.1).SetLoops(-1).OnStepComplete([&] { ++steps; });
  engine().Frame(0.25);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  int completed = 0;
  Tween& stay = Number(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Play(0.5);
  stay.Kill();
  Play(0.5);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(completed, 0);

  // Kill(true) writes the end value and calls OnComplete before it returns; no frame runs between
  // it and the checks.
  Number(20, 1).OnComplete([&] { ++completed; }).Kill(true);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Playing(), 0);
}

// DOKill returns how many tweens it ended, here the move and the scale of a. Passing true puts
// them at their end values, and b's tween is the one left.
TEST_F(TweenTest, DOKillEndsOnlyThatTransformsTweens) {
  Transform& a = world().CreateObject("a")->transform();
  Transform& b = world().CreateObject("b")->transform();
  DOLocalMoveX(a, 5, 1);
  DOScale(a, 2, 1);
  DOLocalMoveX(b, 5, 1);
  EXPECT_EQ(DOKill(a, true), 2);
  EXPECT_FLOAT_EQ(a.localPosition.x, 5);
  EXPECT_EQ(Playing(), 1);
}

// Covers both ties to an object: a transform tween has its own, while a plain float tween needs
// SetLink.
TEST_F(TweenTest, EndsQuietlyWhenItsObjectIsDestroyed) {
  GameObject* go = world().CreateObject("doomed");
  bool completed = false;
  DOLocalMoveY(go->transform(), 5, 1).OnComplete([&] { completed = true; });
  float kept = 0;
  Tween::To<float>([&] { return kept; }, [&](float v) { kept = v; }, 1, 1).SetLink(*go);
  // Play runs whole frames, so this is one frame of 0.25 s.
  Play(0.2);
  world().Destroy(go);
  Play(1.5);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Playing(), 0);
  EXPECT_LT(kept, 1);
  EXPECT_TRUE(log_.Lines().empty());
}

// The exception is thrown inside the first frame. That frame must still return normally, and the
// second tween must reach its end in the next one.
TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOthersGoOn) {
  Number(1, 0.1).OnComplete([] { throw std::runtime_error("boom"); });
  float other = 0;
  Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 0.5);
  Play(0.5);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "boom"));
  EXPECT_FLOAT_EQ(other, 1);
}

// At half speed 0.5 s of frames counts as 0.25 s, so value reaches 2.5, while SetUpdate(true) uses
// real frame time and reaches 5. The scale is set after both tweens exist, so it must be applied
// as they play.
TEST_F(TweenTest, FollowsTimeScaleUnlessToldNotTo) {
  float unscaled = 0;
  Number(10, 1).SetEase(Ease::Linear);
  Tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::timeScale(0.5);
  Play(0.5);
  EXPECT_NEAR(value, 2.5, 1e-4);
  EXPECT_NEAR(unscaled, 5, 1e-4);
}

// Time spent paused is not caught up: 0.25 s before and 0.25 s after the pause add up to half the
// tween.
TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  Tween& t = Number(10, 1).SetEase(Ease::Linear);
  Play(0.25);
  t.Pause();
  Play(0.5);
  EXPECT_NEAR(value, 2.5, 1e-4);
  t.Play();
  Play(0.25);
  EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTest, FadesAndColoursOfRenderers) {
  auto* sprite = world().CreateObject("sprite")->AddComponent<SpriteRenderer>();
  DOFade(*sprite, 0, 1).SetEase(Ease::Linear);
  auto* label = world().CreateObject("label")->AddComponent<TextMesh>();
  DOColor(*label, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_EQ(sprite->color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(label->color, (Color{0.5f, 0.5f, 1, 1}));
  // Counts the sprite's own tween, still half way, and not the label's.
  EXPECT_EQ(DOKill(*sprite), 1);
}
