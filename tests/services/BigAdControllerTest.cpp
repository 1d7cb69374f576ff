/*
 * Pins the rule for when the next big ad may show: play-time credit plus round score must reach
 * 45, and with IsPlayBigAd(false) at least 30 seconds of play are needed as well.
 */
#include <gtest/gtest.h>

#include "services/BigAdController.h"

namespace {

// A budget after an interstitial closed, then `seconds` of play and `endScreens` openings.
BigAdController After(float seconds, int endScreens) {
  // A new controller already allows an ad, so Reset is needed to start from no credit.
  BigAdController budget;
  budget.Reset();
  budget.Update(seconds);
  // An end screen is worth 5: nine give 45, enough for a resumed game without any play time, and
  // eight give 40, which is not.
  budget.RoundScore += 5.0f * static_cast<float>(endScreens);
  return budget;
}

TEST(BigAdController, AFreshRunMayShowAtOnce) {
  EXPECT_TRUE(BigAdController().IsPlayBigAd(false));
  EXPECT_TRUE(BigAdController().IsPlayBigAd(true));
}

TEST(BigAdController, AfterAnAdANewOneNeedsHalfAMinuteAndFortyFiveInAll) {
  struct Case {
    float seconds;
    int endScreens;
    bool fresh, resumed;
  } cases[] = {
      {30, 3, true, true},    // 30 + 15
      {29, 4, false, true},   // enough credit, not enough play
      {30, 2, false, false},  // 30 + 10
      {0, 9, false, true},    // rounds alone
      {45, 0, true, true},
      {0, 8, false, false},
  };
  for (const Case& c : cases) {
    const BigAdController budget = After(c.seconds, c.endScreens);
    EXPECT_EQ(budget.IsPlayBigAd(false), c.fresh) << c.seconds << " s, " << c.endScreens << " end screens";
    EXPECT_EQ(budget.IsPlayBigAd(true), c.resumed) << c.seconds << " s, " << c.endScreens << " end screens";
  }
}

TEST(BigAdController, PlayTimeCreditStopsAtFourMinutes) {
  BigAdController budget;
  budget.Update(1000);
  EXPECT_EQ(budget.TimeScore, 240);
  // Even a frame-sized step taken at the cap must not push the credit past 240.
  budget.Update(0.02f);
  EXPECT_EQ(budget.TimeScore, 240);
}

}  // namespace
