/*
 * Checks the calendar side of DateTime and TimeSpan: field validation, stepping by days, months
 * and ticks, Unix seconds, and conversion of fractional units. Time is a count of ticks, ten
 * million to the second, starting from 0 at midnight on 0001-01-01 and ending one tick before year
 * 10000. Dates are built from fields and compared with tick counts or with other built dates, so
 * both directions of the conversion are exercised. Equality looks at ticks alone, which is why
 * Kind gets expectations of its own. Anything leaving the supported range must throw
 * std::out_of_range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/time/DateTime.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

// The century years carry the weight: 1900 and 2100 divide by 100 but not by 400 and stay common,
// while 2000 divides by 400 and is leap. Years outside 1 to 9999 throw instead of answering false.
TEST(DateTimeCalendar, LeapYearsFollowTheGregorianRules) {
  struct Case {
    int year;
    bool leap;
  };
  for (const Case& c : {Case{1, false}, Case{4, true}, Case{1900, false}, Case{2000, true}, Case{2023, false},
                        Case{2024, true}, Case{2100, false}, Case{9999, false}}) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
  }
  EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
  EXPECT_THROW(DateTime::IsLeapYear(10000), std::out_of_range);
}

// February is tried in an ordinary leap year, a common year and both sorts of century year,
// because the month length has to follow the full leap rule.
TEST(DateTimeCalendar, DaysInMonthKnowsFebruaryAndShortMonths) {
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

// Day 0 is a Monday, so the weekday follows from the day count modulo 7. 1970-01-01 is day
// 719,162, which leaves 3 and gives Thursday; the last day is 3,652,058, which leaves 4 and gives
// Friday.
TEST(DateTimeCalendar, DayOfWeekOfKnownDates) {
  struct Case {
    DateTime date;
    DayOfWeek expected;
  };
  for (const Case& c : {Case{DateTime::MinValue, DayOfWeek::Monday}, Case{DateTime(1970, 1, 1), DayOfWeek::Thursday},
                        Case{DateTime(2000, 1, 1), DayOfWeek::Saturday},
                        Case{DateTime(2024, 2, 29), DayOfWeek::Thursday}, Case{DateTime::MaxValue, DayOfWeek::Friday}}) {
    EXPECT_EQ(c.date.DayOfWeek(), c.expected) << c.date.Ticks();
  }
}

// Walks every day of the calendar, so any slip in the 400/100/4-year cycle
// arithmetic shows up at the date where it happens.
TEST(DateTimeCalendar, EveryDayFromYearOneToYear9999RoundTrips) {
  // This running total never goes through DateTime, so it is an independent check on the ticks the
  // constructor computes.
  int64_t expectedTicks = 0;
  for (int year = 1; year <= 9999; ++year) {
    int dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        const DateTime date(year, month, day);
        ++dayOfYear;
        // One plain condition covers all fields because the body runs about 3.65 million times.
        // FAIL leaves the test at the first bad date, so a single slip does not produce an error
        // for every later day.
        if (date.Ticks() != expectedTicks || date.Year() != year || date.Month() != month || date.Day() != day ||
            date.DayOfYear() != dayOfYear) {
          FAIL() << year << '-' << month << '-' << day;
        }
        expectedTicks += TimeSpan::TicksPerDay;
      }
    }
  }
  // After the last day the total stands at midnight of year 10000: 3,652,059 days of
  // 864,000,000,000 ticks, one more than the largest valid tick.
  EXPECT_EQ(expectedTicks, DateTime::MaxTicks + 1);
}

TEST(DateTimeCalendar, ComponentsAndLimits) {
  const DateTime t(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
  EXPECT_EQ(t.Hour(), 13);
  EXPECT_EQ(t.Minute(), 45);
  EXPECT_EQ(t.Second(), 30);
  EXPECT_EQ(t.Millisecond(), 123);
  // 31 days of January plus 29 of February make day 60.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  // The equality above would pass with the wrong Kind, so cutting off the time of day has to be
  // shown to keep Utc separately.
  EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromHours(13) + TimeSpan::FromMinutes(45) + TimeSpan::FromSeconds(30.123));

  // A millisecond holds 10,000 ticks, so 9,999 more after .999 is the last tick of the calendar.
  EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999);
  EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

// Each field is tried just past its limit, and the day is judged against the length of its own
// month. Hour 24 is refused, not read as the next midnight.
TEST(DateTimeCalendar, ImpossibleFieldsThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  // The one-argument constructor takes raw ticks; these two values lie directly outside both ends.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeArithmetic, AddingCrossesMonthYearAndLeapDayEnds) {
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2), DateTime(2024, 3, 1));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-1), DateTime(2024, 2, 29, 23, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  // 2024 is leap, so 366 days lead exactly to the next New Year.
  EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::FromDays(366), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1).Kind(), DateTimeKind::Unspecified);
}

// A day the target month lacks becomes that month's last day and does not spill over: January 31
// plus one month is February 29 in 2024 and February 28 in 2023.
TEST(DateTimeArithmetic, AddMonthsPullsTheDayBackToTheMonthEnd) {
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
  // October plus 3 is month 13, which must carry into January of the next year while day and time
  // of day stay as they were.
  EXPECT_EQ(DateTime(2024, 10, 31, 8, 0, 0).AddMonths(3), DateTime(2025, 1, 31, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // February 29 survives when the target year is leap too.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
}

TEST(DateTimeArithmetic, LeavingYears1To9999Throws) {
  EXPECT_NO_THROW(DateTime::MaxValue.AddTicks(0));
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue - TimeSpan{1}, std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddMonths(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue.AddYears(1), std::out_of_range);
  // Neither 1e300 nor NaN fits an integer tick count, and converting such a double in C++ is
  // undefined behaviour, so the refusal has to come before the conversion.
  EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), std::out_of_range);
}

// Kind is a label, not part of the value: noon Utc and noon Local count as equal, with no zone
// conversion in between.
TEST(DateTimeArithmetic, DifferencesAndComparisonsIgnoreKind) {
  const DateTime utc(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
  const DateTime local(2024, 5, 1, 12, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, local.AddTicks(1));
  EXPECT_DOUBLE_EQ((DateTime(2024, 5, 2) - DateTime(2024, 5, 1, 12, 0, 0)).TotalSeconds(), 43'200.0);
  EXPECT_EQ((DateTime(2024, 5, 1) - DateTime(2024, 5, 2)).Days(), -1);
}

TEST(DateTimeUnix, SecondsSince1970BothWaysAndAtTheLimits) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
  // Floors rather than truncates, so half a second before 1970 is second -1.
  EXPECT_EQ(DateTime::UnixEpoch.AddMilliseconds(-500).ToUnixSeconds(), -1);

  // 719,162 days of 86,400 seconds separate year 1 from 1970, which gives 62,135,596,800. One
  // second beyond either limit must throw.
  EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::MinValue);
  EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
  EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
}

TEST(TimeSpanTest, ConversionsRoundToTicksAndComponentsKeepTheSign) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks, 15'000'000);
  // 0.1 has no exact binary form, so the product must be rounded to land on a whole million ticks.
  EXPECT_EQ(TimeSpan::FromSeconds(0.1).ticks, 1'000'000);
  // 0.00004 ms is 0.4 of a tick and rounds to nothing.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).ticks, 0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.25).TotalSeconds(), 108'000.0);

  const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                        TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  // Components truncate toward zero: minus 90 seconds is -1 minute and -30 seconds. Flooring would
  // give -2 and +30.
  EXPECT_EQ((-TimeSpan::FromSeconds(90)).Minutes(), -1);
  EXPECT_EQ((-TimeSpan::FromSeconds(90)).Seconds(), -30);
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan{});
}

TEST(TimeSpanTest, OverflowThrows) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
  EXPECT_THROW(TimeSpan{kMax} + TimeSpan{1}, std::out_of_range);
  // The smallest 64-bit value has no positive counterpart, so negating it overflows even without
  // an addition.
  EXPECT_THROW(-TimeSpan{std::numeric_limits<int64_t>::min()}, std::out_of_range);
}

}  // namespace
