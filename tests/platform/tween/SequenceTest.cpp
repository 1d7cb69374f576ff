/*
 * Checks how a Sequence lays tweens, pauses and callbacks on one timeline and plays them. Each
 * test builds a sequence on fresh objects, steps time with Play or a single Frame, then looks at
 * transforms and at the log the callbacks write. Times add up across Play calls, so an expectation
 * depends on all the steps before it.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;
using testing_support::TweenTest;

namespace {
// Prints hundredths as a whole number, so 4 becomes "400"; rounding keeps small float errors out
// of the compared text.
std::string Fmt(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); }
}  // namespace

TEST_F(TweenTest, SequencePlaysItsItemsInOrderWithIntervalsAndJoins) {
  Transform& t = world().CreateObject("s")->transform();
  // The x move fills 0 to 1 and the pause lasts until 1.5. The y move then runs to 2.5, and Join
  // starts the scale beside it. InsertCallback takes a time from the start of the sequence, so it
  // fires first although it is added last.
  Sequence::Create()
      .Append(DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("moved x=" + Fmt(t.localPosition.x)); })
      .AppendInterval(0.5)
      .AppendCallback([&] { log.push_back("waited"); })
      .Append(DOLocalMoveY(t, 2, 1).SetEase(Ease::Linear))
      .Join(DOScale(t, 3, 0.5).SetEase(Ease::Linear))
      .InsertCallback(0.25, [&] { log.push_back("early x=" + Fmt(t.localPosition.x)); })
      .OnComplete([&] { log.push_back("done"); });
  Play(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"early x=100"}));
  EXPECT_FLOAT_EQ(t.localPosition.x, 2);
  Play(0.75);  // 1.25: moved, waiting
  EXPECT_EQ(log.size(), 2u);
  Play(0.5);  // 1.75: the y move and the joined scale run together
  // A quarter of the way through its second, y is 0.5; the scale is halfway from 1 to 3.
  EXPECT_FLOAT_EQ(t.localPosition.y, 0.5f);
  EXPECT_FLOAT_EQ(t.localScale.x, 2);
  Play(1);
  EXPECT_EQ(log, (std::vector<std::string>{"early x=100", "moved x=400", "waited", "done"}));
  EXPECT_FLOAT_EQ(t.localPosition.y, 2);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(TweenTest, CallbacksInALongFrameSeeTheTweensBeforeThemFinished) {
  Transform& t = world().CreateObject("s")->transform();
  Sequence::Create()
      .Append(DOLocalMoveX(t, 1, 0.1))
      .AppendCallback([&] { log.push_back("x=" + Fmt(t.localPosition.x) + " y=" + Fmt(t.localPosition.y)); })
      .Append(DOLocalMoveY(t, 1, 0.1));
  // One frame covers the whole 0.2 seconds. The callback must still see x finished and y
  // untouched, so items have to be applied in timeline order within a frame.
  engine().Frame(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"x=100 y=0"}));
  EXPECT_FLOAT_EQ(t.localPosition.y, 1);
}

TEST_F(TweenTest, SequenceTweensOnOnePropertyHandOverTheirValues) {
  // The second move starts where the first ended, in every play.
  Transform& t = world().CreateObject("s")->transform();
  Sequence::Create()
      .Append(DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear))
      .Append(DOLocalMoveX(t, 8, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Restart);
  // Halfway through the second move, from 4 to 8.
  Play(1.5);
  EXPECT_FLOAT_EQ(t.localPosition.x, 6);
  // The first move must start from 0 again, not from the 8 where the first play ended, so half of
  // it gives 2.
  Play(1);  // 2.5: the second play, back at the start
  EXPECT_FLOAT_EQ(t.localPosition.x, 2);
  Play(1.5);
  EXPECT_FLOAT_EQ(t.localPosition.x, 8);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwardsOnEveryOtherPlay) {
  Transform& t = world().CreateObject("s")->transform();
  int calls = 0;
  Sequence::Create()
      .AppendCallback([&] { ++calls; })
      .Append(DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear))
      .Append(DOLocalMoveY(t, 4, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // The first play takes 2 seconds, so this is half a second into the way back: y is returning
  // while x has not begun to.
  Play(2.5);
  EXPECT_FLOAT_EQ(t.localPosition.y, 2);
  EXPECT_FLOAT_EQ(t.localPosition.x, 4);
  Play(1);
  EXPECT_FLOAT_EQ(t.localPosition.y, 0);
  EXPECT_FLOAT_EQ(t.localPosition.x, 2);
  Play(1);
  EXPECT_EQ(calls, 1);  // callbacks fire going forward only
  EXPECT_FLOAT_EQ(t.localPosition.x, 0);
}

TEST_F(TweenTest, KillingASequenceWithCompleteRunsWhatIsLeft) {
  Transform& t = world().CreateObject("s")->transform();
  Sequence& s = Sequence::Create()
                    .Append(DOLocalMoveX(t, 4, 1))
                    .AppendCallback([&] { log.push_back("half"); })
                    .Append(DOLocalMoveX(t, 8, 1))
                    .OnComplete([&] { log.push_back("done"); });
  Ref<Tween> handle = &s;
  Play(0.5);
  // Kill(true) jumps to the end: the pending callback, the second move and OnComplete all take
  // effect inside this call.
  s.Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"half", "done"}));
  EXPECT_FLOAT_EQ(t.localPosition.x, 8);
  Play(0.25);
  // The Ref reads as empty once the killed sequence is gone, so it can be tested where the plain
  // reference s could not.
  EXPECT_FALSE(handle);

  log.clear();
  Sequence& quiet = Sequence::Create().AppendInterval(1).AppendCallback([&] { log.push_back("never"); });
  Play(0.5);
  // Without the argument the sequence just stops, and its pending callback is dropped.
  quiet.Kill();
  Play(1);
  EXPECT_TRUE(log.empty());
}

// Losing one target must neither stop the joined tween nor hold back OnComplete. At 1.25 seconds
// the surviving move has had its full second.
TEST_F(TweenTest, SequenceGoesOnWhenOneOfItsTargetsIsDestroyed) {
  GameObject* doomed = world().CreateObject("doomed");
  Transform& kept = world().CreateObject("kept")->transform();
  bool done = false;
  Sequence::Create()
      .Append(DOLocalMoveX(doomed->transform(), 1, 1))
      .Join(DOLocalMoveX(kept, 1, 1).SetEase(Ease::Linear))
      .OnComplete([&] { done = true; });
  Play(0.25);
  world().Destroy(doomed);
  Play(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(kept.localPosition.x, 1);
}
