#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "platform/time/Random.h"

namespace {

using platform::Random;

std::vector<float> Draws(Random& random) {
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(static_cast<float>(random.Range(-1000, 1000)));
    out.push_back(random.Range(-5.0f, 5.0f));
    out.push_back(random.Value());
  }
  return out;
}

TEST(RandomTest, SameSeedReplaysTheSameRun) {
  Random a(1234);
  Random b(1234);
  const std::vector<float> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  a.Seed(1234);
  EXPECT_EQ(first, Draws(a));
  Random other(4321);
  EXPECT_NE(first, Draws(other));
}

// mt19937's output is fixed by the standard and our mapping is plain
// arithmetic, so these numbers must come out on every compiler and platform;
// a change here breaks every recorded replay.
TEST(RandomTest, KnownSequenceForSeed42) {
  Random random(42);
  const std::array<int, 8> expected{42, 67, 76, 14, 26, 35, 20, 24};
  for (int value : expected) EXPECT_EQ(random.Range(0, 100), value);
  random.Seed(42);
  EXPECT_EQ(random.Value(), 0.37454012f);
}

TEST(RandomTest, IntRangeExcludesItsUpperBoundAndCoversTheRest) {
  Random random(7);
  std::array<int, 4> hits{};
  for (int i = 0; i < 3000; ++i) {
    const int value = random.Range(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    ++hits[value];
  }
  EXPECT_GT(hits[0], 900);
  EXPECT_GT(hits[1], 900);
  EXPECT_GT(hits[2], 900);

  // The widest span must not overflow on the way.
  for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(RandomTest, EmptyOrReversedRangesReturnMinWithoutDrawing) {
  Random random(99);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -3), 5);
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
  EXPECT_EQ(random.Range(5.0f, 1.0f), 5.0f);
  Random fresh(99);
  EXPECT_EQ(random.Value(), fresh.Value());
}

// Seeds picked because their first mt19937 output has its top 24 bits all
// set (14784396) or all clear (68341133): the extreme draws, reached exactly.
TEST(RandomTest, FloatRangeReachesBothEndsExactly) {
  Random random(14'784'396);
  EXPECT_EQ(random.Value(), 1.0f);
  random.Seed(14'784'396);
  EXPECT_EQ(random.Range(2.5f, 7.25f), 7.25f);
  random.Seed(14'784'396);
  EXPECT_EQ(random.Range(1.1f, 3.3f), 3.3f);  // min + (max - min) * 1 misses by an ulp

  random.Seed(68'341'133);
  EXPECT_EQ(random.Value(), 0.0f);
  random.Seed(68'341'133);
  EXPECT_EQ(random.Range(-2.5f, 7.25f), -2.5f);

  random.Seed(3);
  for (int i = 0; i < 10'000; ++i) {
    const float value = random.Range(-1.0f, -0.5f);
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, -0.5f);
  }
}

TEST(RandomTest, GlobalIsOneSeedableInstance) {
  Random& global = Random::Global();
  EXPECT_EQ(&global, &Random::Global());
  global.Seed(42);
  EXPECT_EQ(global.Range(0, 100), 42);
}

}  // namespace
