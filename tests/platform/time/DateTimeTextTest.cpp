/*
 * Checks DateTime as text, in custom patterns and in ISO 8601. Format and ParseExact share one
 * pattern language, so the tables print a value, read it back and compare ticks and Kind. A bad
 * pattern makes Format throw, whereas both parsers answer text they cannot read with an empty
 * result. ParseExact takes the Kind from its caller; ParseIso8601 derives it from the zone
 * designator in the text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;

// Doubled letters pad to two digits when printing and demand two digits when reading.
constexpr std::string_view kInvariant24 = "MM/dd/yyyy HH:mm:ss";
// Single letters print without padding, and h counts 12, 1, 2 up to 11, so the tt marker is needed
// to recover the hour.
constexpr std::string_view kInvariant12 = "M/d/yyyy h:mm:ss tt";

TEST(DateTimeText, InvariantFormsPrintAndReadBack) {
  struct Case {
    DateTime value;
    std::string_view text24;
    std::string_view text12;
  };
  // The rows include both awkward hours of the 12-hour clock: hour 0 prints as 12 AM and hour 12
  // as 12 PM. Year 1 shows that yyyy pads to four digits.
  const Case cases[] = {
      {DateTime::MinValue, "01/01/0001 00:00:00", "1/1/0001 12:00:00 AM"},
      {DateTime(2024, 7, 4, 13, 5, 9), "07/04/2024 13:05:09", "7/4/2024 1:05:09 PM"},
      {DateTime(2024, 12, 25, 12, 0, 0), "12/25/2024 12:00:00", "12/25/2024 12:00:00 PM"},
      {DateTime(2000, 2, 29, 0, 30, 0), "02/29/2000 00:30:00", "2/29/2000 12:30:00 AM"},
      {DateTime(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59", "12/31/9999 11:59:59 PM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text24));
    EXPECT_EQ(c.value.Format(kInvariant24), c.text24);
    EXPECT_EQ(c.value.Format(kInvariant12), c.text12);
    const auto from24 = DateTime::ParseExact(c.text24, kInvariant24, DateTimeKind::Utc);
    const auto from12 = DateTime::ParseExact(c.text12, kInvariant12, DateTimeKind::Local);
    // Has to be an ASSERT, since the lines below dereference both results.
    ASSERT_TRUE(from24 && from12);
    // Ticks and Kind are compared separately because DateTime equality ignores Kind.
    EXPECT_EQ(from24->Ticks(), c.value.Ticks());
    EXPECT_EQ(from12->Ticks(), c.value.Ticks());
    EXPECT_EQ(from24->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(from12->Kind(), DateTimeKind::Local);
  }
}

TEST(DateTimeText, FormatSpecifiersAndLiterals) {
  const DateTime t(2009, 3, 7, 8, 4, 2, 45);
  EXPECT_EQ(t.Format("yy-M-d H:m:s"), "09-3-7 8:4:2");
  EXPECT_EQ(t.Format("yyyy-MM-dd'T'HH:mm:ss.fff"), "2009-03-07T08:04:02.045");
  // Seven digits resolve a single tick: 45 ms is 450,000 ticks, printed with its leading zero.
  EXPECT_EQ(t.Format("fffffff"), "0450000");
  EXPECT_EQ(t.Format("hh t"), "08 A");
  // Either quote style and the backslash turn specifier letters into plain text, while %d is the
  // day specifier standing alone.
  EXPECT_EQ(t.Format("'dd' \"MM\" \\y %d"), "dd MM y 7");
  EXPECT_EQ(t.Format("Week: d!"), "Week: 7!");  // letters that are no specifier stay as they are
}

// The same pattern is an error for Format but only a failed parse for ParseExact. The list holds
// zone and name specifiers, runs that are too long (eight f would be finer than a tick), an
// unclosed quote, and a backslash or percent sign with nothing after it.
TEST(DateTimeText, UnsupportedPatternsAreRefusedNotMisprinted) {
  const DateTime t(2024, 1, 1);
  for (std::string_view pattern : {"zzz", "K", "MMM", "dddd", "HHH", "ffffffff", "'open", "\\", "%"}) {
    EXPECT_THROW(t.Format(pattern), std::invalid_argument) << pattern;
    EXPECT_FALSE(DateTime::ParseExact("x", pattern, DateTimeKind::Utc)) << pattern;
  }
}

TEST(DateTimeText, ParseExactReadsTwoDigitYearsAndFractions) {
  // Two-digit years split between 49 and 50: 49 becomes 2049 and 50 becomes 1950.
  EXPECT_EQ(DateTime::ParseExact("49", "yy", DateTimeKind::Utc)->Year(), 2049);
  EXPECT_EQ(DateTime::ParseExact("50", "yy", DateTimeKind::Utc)->Year(), 1950);
  // Fields the pattern leaves out fall back to 1 January of year 1.
  EXPECT_EQ(DateTime::ParseExact("12:30:00.250", "HH:mm:ss.fff", DateTimeKind::Utc),
            DateTime(1, 1, 1, 12, 30, 0, 250));
  // The AM/PM marker is read in lower case too, and 12:15 am is a quarter past hour 0.
  EXPECT_EQ(DateTime::ParseExact("3/4/2024 12:15:00 am", kInvariant12, DateTimeKind::Utc),
            DateTime(2024, 3, 4, 0, 15, 0));
}

// Reading is strict: field widths, separators, ranges and the end of the text must all fit, and
// fields may not contradict each other. Misfits give an empty result, not an exception.
TEST(DateTimeText, ParseExactRejectsTextThatDoesNotFit) {
  struct Case {
    std::string_view text;
    std::string_view pattern;
  };
  const Case cases[] = {
      {"", kInvariant24},
      {"13/01/2024 00:00:00", kInvariant24},     // month 13
      {"02/30/2024 00:00:00", kInvariant24},     // no such day
      {"1/1/2024 00:00:00", kInvariant24},       // MM wants two digits
      {"01/01/24 00:00:00", kInvariant24},       // yyyy wants four
      {"01/01/2024 00:00:60", kInvariant24},     // second 60
      {"01/01/2024 00:00:00 ", kInvariant24},    // trailing text
      {"01/01/2024", kInvariant24},              // cut short
      {"01-01-2024 00:00:00", kInvariant24},     // wrong separator
      {"1/1/2024 13:00:00 PM", kInvariant12},    // 13 o'clock on a 12-hour clock
      {"1/1/2024 1:00:00 XM", kInvariant12},
      {"1/1/2024 1:00:00 A", kInvariant12},
      {"13 AM", "HH tt"},                        // AM/PM contradicts the 24-hour field
      {"5 6", "d d"},                            // one field, two values
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(DateTime::ParseExact(c.text, c.pattern, DateTimeKind::Utc)) << c.text << " / " << c.pattern;
  }
}

TEST(DateTimeIso8601, ReadsDatesTimesFractionsAndZones) {
  struct Case {
    std::string_view text;
    DateTime expected;
    DateTimeKind kind;
  };
  // An offset is subtracted to reach UTC: 12:34:56+09:00 becomes 03:34:56, and -05:30 moves it on
  // to 18:04:56. The New Year row falls back into 2023. Text without a designator keeps its clock
  // reading and stays Unspecified.
  const Case cases[] = {
      {"2024-03-01", DateTime(2024, 3, 1), DateTimeKind::Unspecified},
      {"2024-03-01T12:34:56", DateTime(2024, 3, 1, 12, 34, 56), DateTimeKind::Unspecified},
      {"2024-03-01T12:34:56.5", DateTime(2024, 3, 1, 12, 34, 56, 500), DateTimeKind::Unspecified},
      {"2024-03-01T12:34:56.1234567Z", DateTime(2024, 3, 1, 12, 34, 56).AddTicks(1'234'567), DateTimeKind::Utc},
      {"2024-03-01T12:34:56+09:00", DateTime(2024, 3, 1, 3, 34, 56), DateTimeKind::Utc},
      {"2024-03-01T12:34:56-05:30", DateTime(2024, 3, 1, 18, 4, 56), DateTimeKind::Utc},
      {"2024-01-01T00:30:00+01:00", DateTime(2023, 12, 31, 23, 30, 0), DateTimeKind::Utc},
      {"0001-01-01T00:00:00Z", DateTime::MinValue, DateTimeKind::Utc},
  };
  for (const Case& c : cases) {
    const auto parsed = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }
}

TEST(DateTimeIso8601, FormattedUtcTextRoundTripsToTheTick) {
  // All seven fraction digits are needed, or the value one tick after midnight would come back as
  // midnight. The quoted Z is plain text to Format, yet it makes the parser return Utc.
  constexpr std::string_view kRoundTrip = "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'";
  for (const DateTime& value : {DateTime::MinValue, DateTime::MaxValue, DateTime(2024, 2, 29).AddTicks(1)}) {
    const std::string text = value.Format(kRoundTrip);
    const auto parsed = DateTime::ParseIso8601(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->Ticks(), value.Ticks()) << text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
  }
}

// The last two texts are well formed, but applying their offset would leave years 1 to 9999.
// Others lack seconds, use a space for the T, have more fraction digits than a tick can hold, or
// write the offset in another shape.
TEST(DateTimeIso8601, RejectsMalformedOrOutOfRangeText) {
  for (std::string_view text : {"", "2024", "2024-3-01", "2024-02-30", "2024-03-01T", "2024-03-01 12:00:00",
                                "2024-03-01T24:00:00", "2024-03-01T12:00", "2024-03-01T12:00:00.",
                                "2024-03-01T12:00:00.12345678", "2024-03-01T12:00:00+9:00", "2024-03-01T12:00:00+0900",
                                "2024-03-01T12:00:00+15:00", "2024-03-01T12:00:00+01:60", "2024-03-01T12:00:00Zjunk",
                                "0001-01-01T00:00:00+00:01", "9999-12-31T23:59:59-00:01"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
  }
}

}  // namespace
