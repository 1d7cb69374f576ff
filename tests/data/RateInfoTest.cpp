/*
 * Checks when the rating question is due, how its record goes to text and back, and how the change
 * of day reaches it. The first two tests work on records of their own; the last uses the one
 * inside the shared GameData and resets it first, so state left by earlier tests does not count.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/RateInfo.h"
#include "platform/log/Log.h"

using Quorbit::RateInfo;

namespace {

TEST(RateInfoTest, AskingIsDueWhenNeverAskedOrAfterFiveUnratedGamesOfADayNotAskedYet) {
  platform::LogCapture log;
  RateInfo fresh;
  EXPECT_TRUE(fresh.CheckIsShow());  // even with no game finished
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "finish count:0"));

  RateInfo info;
  info.FinishShow();
  for (int i = 0; i < 4; ++i) info.AddTodayFinishGameCount();
  EXPECT_FALSE(info.CheckIsShow());
  // Clearing the flag by hand imitates a new day but keeps the count, so the four games alone hold
  // the question back and the fifth makes it due.
  info.isTodayShow = false;
  EXPECT_FALSE(info.CheckIsShow());
  info.AddTodayFinishGameCount();
  EXPECT_TRUE(info.CheckIsShow());
  info.FinishRate();
  // The count is still 5 and the day's flag is clear again, so only the rating can answer no.
  info.isTodayShow = false;
  EXPECT_FALSE(info.CheckIsShow());
}

TEST(RateInfoTest, TheTextFormKeepsTheFlagsAndTheCountAndReadsOnlyOnesAsTrue) {
  RateInfo info;
  info.FinishShow();
  info.TodayFinishGameCount = 3;
  const std::string text = info.Serialize();
  EXPECT_EQ(text.substr(0, 8), "1;0;1;3;");

  RateInfo back;
  back.DeSerialize(text);
  EXPECT_TRUE(back.isHaveShowRateUI);
  EXPECT_FALSE(back.isRate);
  EXPECT_TRUE(back.isTodayShow);
  EXPECT_EQ(back.TodayFinishGameCount, 3);

  platform::LogCapture log;
  // The pieces fill the fields in order, so no fourth piece is left for the count, which falls
  // from 3 to 0.
  back.DeSerialize("2;;1;x");  // empty pieces are dropped: "2", "1", "x"
  EXPECT_FALSE(back.isHaveShowRateUI);
  EXPECT_TRUE(back.isRate);
  EXPECT_FALSE(back.isTodayShow);  // "x" does not convert
  EXPECT_EQ(back.TodayFinishGameCount, 0);
}

TEST(RateInfoTest, ANewDayClearsTheDaysPartEvenInACopyOfTheRecord) {
  Quorbit::GameData::Inst().Reset();  // the record is copied in: its counter must still reach it
  RateInfo& info = Quorbit::GameData::Inst().rateInfo;
  info.FinishShow();
  info.TodayFinishGameCount = 6;
  // The step starts from the record's own time, so the result does not depend on the clock of the
  // machine.
  info.dayCount.CheckTime(info.dayCount.time + platform::TimeSpan::FromDays(1.5));
  EXPECT_FALSE(info.isTodayShow);
  EXPECT_EQ(info.TodayFinishGameCount, 0);
  EXPECT_TRUE(info.isHaveShowRateUI);
}

}  // namespace
