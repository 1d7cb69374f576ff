/*
 * Checks conversion between UTC and local time, and the choice of the process zone. A ZoneGuard
 * sets the zone for a scope, then ToLocalTime, ToUniversalTime and UtcOffsetAt are compared with
 * offsets known for that zone. The hard cases are the daylight-saving changes, the two ends of the
 * calendar and values of Unspecified kind. The zone is process-wide state, so a guard must live as
 * long as the conversions that depend on it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeZone.h"
#include "platform/time/ZoneGuard.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using platform::TimeZone;

// The tag steers which conversion applies; it plays no part when two values are compared.
DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

TEST(TimeZoneConversion, OffsetsOfWholeHalfAndDaylightZones) {
  struct Case {
    std::string_view zone;
    DateTime utc;
    int offsetMinutes;
  };
  const Case cases[] = {
      {"UTC", Utc(2024, 7, 1, 12), 0},
      {"Asia/Tokyo", Utc(2024, 1, 15, 12), 9 * 60},
      {"Asia/Tokyo", Utc(2024, 7, 1, 12), 9 * 60},
      {"Asia/Kolkata", Utc(2024, 7, 1, 12), 5 * 60 + 30},
      {"America/New_York", Utc(2024, 1, 15, 12), -5 * 60},
      {"America/New_York", Utc(2024, 7, 1, 12), -4 * 60},
      // Beyond the last listed transition the zone's rule still applies.
      {"America/New_York", Utc(9999, 7, 1, 12), -4 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // A fresh guard per row restores TZ before the next zone is set.
    ZoneGuard zone(c.zone);
    const DateTime local = c.utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Subtraction ignores Kind, so local minus UTC is the offset itself.
    EXPECT_EQ(local - c.utc, TimeSpan::FromMinutes(c.offsetMinutes));
    EXPECT_EQ(TimeZone::UtcOffsetAt(c.utc), TimeSpan::FromMinutes(c.offsetMinutes));
    const DateTime back = local.ToUniversalTime();
    EXPECT_EQ(back, c.utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  }
}

// New York springs forward at 02:00 on 2024-03-10 and falls back at 02:00 on
// 2024-11-03: 02:30 in March never happens and 01:30 in November happens twice.
TEST(TimeZoneConversion, SkippedAndRepeatedLocalTimesUseStandardTime) {
  ZoneGuard zone("America/New_York");
  struct Case {
    DateTime local;
    DateTime utc;
  };
  // Standard time is UTC-5, so the skipped 02:30 maps to 07:30 UTC, and the repeated 01:30 maps to
  // 06:30, its second occurrence. At 00:59 in November daylight time still holds, so only 4 hours
  // are added.
  const Case cases[] = {
      {Local(2024, 3, 10, 1, 59, 59), Utc(2024, 3, 10, 6, 59, 59)},
      {Local(2024, 3, 10, 2, 30), Utc(2024, 3, 10, 7, 30)},  // skipped
      {Local(2024, 3, 10, 3, 0), Utc(2024, 3, 10, 7, 0)},
      {Local(2024, 11, 3, 0, 59), Utc(2024, 11, 3, 4, 59)},
      {Local(2024, 11, 3, 1, 30), Utc(2024, 11, 3, 6, 30)},  // repeated
      {Local(2024, 11, 3, 2, 0), Utc(2024, 11, 3, 7, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.local.Format("yyyy-MM-dd HH:mm:ss");
  }
  // Both readings of the repeated hour print back as 01:30.
  EXPECT_EQ(Utc(2024, 11, 3, 5, 30).ToLocalTime(), Local(2024, 11, 3, 1, 30));
  // Together with the table above this shows that the first 01:30, at 05:30 UTC, does not survive
  // a round trip: it returns as 06:30 UTC.
  EXPECT_EQ(Utc(2024, 11, 3, 6, 30).ToLocalTime(), Local(2024, 11, 3, 1, 30));
}

// East of Greenwich the first local moment is later than MinValue and the
// first UTC moment of a local MinValue would be before it; west it is the
// other way round. Both directions must clamp, not throw, in both zones.
TEST(TimeZoneConversion, CalendarEndsConvertSafelyInBothDirections) {
  // SpecifyKind changes the label and leaves the ticks alone, so these are the exact ends of the
  // calendar.
  const DateTime minUtc = DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc);
  const DateTime minLocal = DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local);
  const DateTime maxUtc = DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc);
  const DateTime maxLocal = DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local);
  {
    // At +9 the start of local time and the end of UTC would be pushed off the calendar, so those
    // two clamp. The opposite conversions have room and shift normally.
    ZoneGuard zone("Asia/Tokyo");
    EXPECT_EQ(minUtc.ToLocalTime().Date(), DateTime::MinValue);
    EXPECT_EQ(minUtc.ToLocalTime().Hour(), 9);  // local mean time before 1888 is +9:18:59
    EXPECT_EQ(minUtc.ToLocalTime().ToUniversalTime(), DateTime::MinValue);
    EXPECT_EQ(minLocal.ToUniversalTime(), DateTime::MinValue);
    EXPECT_EQ(maxUtc.ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(maxLocal.ToUniversalTime(), DateTime::MaxValue - TimeSpan::FromHours(9));
  }
  {
    // West of Greenwich the clamped pair is swapped: the start of UTC and the end of local time.
    // December 31 is in standard time, hence the 5 hours.
    ZoneGuard zone("America/New_York");
    EXPECT_EQ(minUtc.ToLocalTime(), DateTime::MinValue);
    EXPECT_EQ(minLocal.ToUniversalTime().Date(), DateTime::MinValue);
    EXPECT_EQ(minLocal.ToUniversalTime().Hour(), 4);  // local mean time -4:56:02
    EXPECT_EQ(maxUtc.ToLocalTime(), DateTime::MaxValue - TimeSpan::FromHours(5));
    EXPECT_EQ(maxLocal.ToUniversalTime(), DateTime::MaxValue);
  }
}

// An Unspecified value is read as whatever the conversion starts from, so 09:00 becomes 00:00
// going to UTC but 18:00 going to local. ToUnixSeconds takes it as local.
TEST(TimeZoneConversion, UnspecifiedCountsAsLocalGoingToUtcAndAsUtcGoingToLocal) {
  ZoneGuard zone("Asia/Tokyo");
  const DateTime unspecified(2024, 6, 1, 9, 0, 0);
  EXPECT_EQ(unspecified.ToUniversalTime(), Utc(2024, 6, 1, 0));
  EXPECT_EQ(unspecified.ToLocalTime(), Local(2024, 6, 1, 18));
  EXPECT_EQ(unspecified.ToUnixSeconds(), Utc(2024, 6, 1, 0).ToUnixSeconds());

  const DateTime local = Local(2024, 6, 1, 9);
  // A value already of the target kind comes back unchanged; a second shift would move it by
  // another 9 hours.
  EXPECT_EQ(local.ToLocalTime(), local);
  EXPECT_EQ(local.ToLocalTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(Utc(2024, 6, 1, 9).ToUniversalTime(), Utc(2024, 6, 1, 9));
}

TEST(TimeZoneSet, AcceptsNamesRulesAndUtcAndRefusesUnknownNames) {
  // The guard also undoes the Set calls made directly in this test.
  ZoneGuard zone("Asia/Kolkata");
  for (std::string_view name : {"Mars/Olympus", "America", "Nowhere", "Asia/Tokio"}) {
    EXPECT_FALSE(TimeZone::Set(name)) << name;
    EXPECT_EQ(TimeZone::Name(), "Asia/Kolkata") << "a refused name must leave the zone alone";
  }
  struct Case {
    std::string_view name;
    int offsetMinutesInJuly;
  };
  // In POSIX rules the sign counts westward, so JST-9 lies 9 hours ahead of UTC. The EST5EDT rule
  // starts daylight time on the second Sunday of March, which makes July UTC-4.
  for (const Case& c : {Case{"UTC", 0}, Case{"JST-9", 9 * 60}, Case{"<+0530>-5:30", 5 * 60 + 30},
                        Case{"EST5EDT,M3.2.0,M11.1.0", -4 * 60}, Case{":Asia/Tokyo", 9 * 60}}) {
    ASSERT_TRUE(TimeZone::Set(c.name)) << c.name;
    EXPECT_EQ(TimeZone::UtcOffsetAt(Utc(2024, 7, 1, 0)), TimeSpan::FromMinutes(c.offsetMinutesInJuly)) << c.name;
  }
  // The last row set ":Asia/Tokyo"; the name is reported without its colon.
  EXPECT_EQ(TimeZone::Name(), "Asia/Tokyo");
}

}  // namespace
