/*
 * Checks the easing curves twice: directly through Evaluate at their ends, and through a running
 * tween at points worked out by hand. The table is expanded into one named test per row.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "TweenFixture.h"
#include "support/CaseNames.h"

using namespace platform;

namespace {

// Both at and expected are fractions of the whole run; the Back curves leave the 0 to 1 range on
// the way.
struct EaseCase {
  Ease ease;
  double at;
  float expected;
};

// Values worked out by hand from the curves' definitions.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25, 0.25f},       {Ease::Linear, 0.5, 0.5f},
    {Ease::InQuad, 0.5, 0.25f},        {Ease::OutQuad, 0.5, 0.75f},
    {Ease::InOutQuad, 0.25, 0.125f},   {Ease::InOutQuad, 0.75, 0.875f},
    {Ease::InCubic, 0.5, 0.125f},      {Ease::OutCubic, 0.5, 0.875f},
    {Ease::InOutCubic, 0.25, 0.0625f}, {Ease::InOutCubic, 0.75, 0.9375f},
    {Ease::OutQuart, 0.5, 0.9375f},    {Ease::InQuart, 0.5, 0.0625f},
    {Ease::OutSine, 0.5, 0.70710678f}, {Ease::InSine, 0.5, 0.29289322f},
    {Ease::InBack, 0.25, -0.06413656f}, {Ease::InBack, 0.5, -0.0876975f},
    {Ease::OutBack, 0.5, 1.0876975f},  {Ease::OutBack, 0.75, 1.06413656f},
};

}  // namespace

// Relies on Ease counting up from 0 without gaps and on InOutBack being its last value.
TEST(Ease, EveryCurveRunsFromZeroToOne) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-6) << e;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-6) << e;
  }
}

class EaseAtKnownTimes : public testing_support::TweenTest, public testing::WithParamInterface<EaseCase> {};

TEST_P(EaseAtKnownTimes, TweenShowsTheEasedValue) {
  const EaseCase c = GetParam();
  Number(10, 1).SetEase(c.ease);
  Play(c.at);
  // The run goes from 0 to 10, so OutQuad at half time shows 7.5.
  EXPECT_NEAR(value, 10 * c.expected, 1e-4);
  Play(1 - c.at);
  EXPECT_FLOAT_EQ(value, 10);
}

// By Ease, for the cases' names.
constexpr const char* kEaseNames[] = {
    "Linear",
    "InSine",  "OutSine",  "InOutSine",
    "InQuad",  "OutQuad",  "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InBack",  "OutBack",  "InOutBack",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kEaseNames) == static_cast<size_t>(Ease::InOutBack) + 1);

// The time is part of the name because googletest needs unique names and some curves have two
// rows.
INSTANTIATE_TEST_SUITE_P(Table, EaseAtKnownTimes, testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(kEaseNames[static_cast<int>(info.param.ease)]) + "At" + case_names::Number(info.param.at);
});
