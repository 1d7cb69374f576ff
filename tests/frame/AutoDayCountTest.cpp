/*
 * Feeds a daily counter invented local times and checks when it fires, what remains until the next
 * aim and how its record time is stored. The constructor takes the record time, the aim's hour and
 * minute and a callback; each CheckTime call moves the state on, so the order of calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include "frame/AutoDayCount.h"

using platform::DateTime;
using Quorbit::AutoDayCount;

namespace {
DateTime At(int day, int h, int m, int s = 0) { return DateTime(2026, 5, day, h, m, s, platform::DateTimeKind::Local); }
}  // namespace

TEST(AutoDayCount, MidnightAimFiresOnceOnTheNextDay) {
  int fired = 0;
  AutoDayCount count(At(10, 23, 0), 0, 0, [&] { ++fired; });
  EXPECT_FALSE(count.CheckTime(At(10, 23, 30)));
  EXPECT_EQ(count.disTime, 1800);
  EXPECT_TRUE(count.CheckTime(At(11, 0, 0, 1)));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(count.disTime, 0);
  EXPECT_FALSE(count.CheckTime(At(11, 0, 1, 1)));
  // Firing moved the record to the 11th, so the next aim is midnight of the 12th: 86400 - 61 =
  // 86339 seconds away.
  EXPECT_EQ(count.disTime, 86339);
  EXPECT_EQ(fired, 1);
}

TEST(AutoDayCount, AMorningAimFiresTheSameDayOrTheNextByTheRecordTime) {
  int fired = 0;
  AutoDayCount early(At(10, 5, 0), 6, 0, [&] { ++fired; });
  EXPECT_FALSE(early.CheckTime(At(10, 5, 30)));
  EXPECT_EQ(early.disTime, 1800);
  EXPECT_TRUE(early.CheckTime(At(10, 6, 0)));

  // 07:00 is already past the 06:00 aim, so the first firing belongs to the 11th, and 05:59:59 is
  // one second short.
  AutoDayCount late(At(10, 7, 0), 6, 0, [&] { ++fired; });
  EXPECT_FALSE(late.CheckTime(At(10, 23, 0)));
  EXPECT_FALSE(late.CheckTime(At(11, 5, 59, 59)));
  EXPECT_TRUE(late.CheckTime(At(11, 6, 0)));
  EXPECT_EQ(fired, 2);
}

TEST(AutoDayCount, AClockThatWentBackRestartsThePeriodWithoutFiring) {
  int fired = 0;
  AutoDayCount count(At(10, 12, 0), 0, 0, [&] { ++fired; });
  EXPECT_FALSE(count.CheckTime(At(9, 12, 0)));
  EXPECT_EQ(count.time, At(9, 12, 0));
  EXPECT_EQ(fired, 0);
}

TEST(AutoDayCount, TheRecordTimeRoundTripsAsText) {
  AutoDayCount count(At(10, 7, 8, 9), 0, 0, nullptr);
  // The month comes first: this is 10 May.
  EXPECT_EQ(count.Serialization(), "05/10/2026 07:08:09");
  AutoDayCount other(At(1, 0, 0), 0, 0, nullptr);
  other.Deserialize(count.Serialization());
  EXPECT_EQ(other.time, count.time);
  other.Deserialize("not a date");  // kept as it was
  EXPECT_EQ(other.time, count.time);
}
