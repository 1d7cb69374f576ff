/*
 * Checks the conversions between the text of stored attributes and typed values: integers, 64-bit
 * seconds, flags, integer lists and dates. The tests call the static converters of ConfigHelper
 * directly, with no file and no game state. Bad text never throws here but gives a fallback that
 * depends on the type: 0, false or an empty optional. A LogCapture tells a silent fallback from a
 * logged one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/ConfigHelper.h"
#include "platform/log/Log.h"

using platform::DateTime;
using platform::LogCapture;
using Quorbit::ConfigHelper;

TEST(ConfigCodecs, IntegersTrimSpacesAndReadBadTextAsZeroWithALog) {
  struct Case {
    std::optional<std::string_view> text;
    int value;
    bool logged;
  };
  // An absent value is a silent 0, while an empty one is logged. 2147483648 is one past the
  // largest int and reads as 0 instead of wrapping round.
  const Case cases[] = {
      {"12", 12, false},         {" 12 ", 12, false},      {"-7", -7, false},
      {"+7", 7, false},          {"-2147483648", std::numeric_limits<int>::min(), false},
      {std::nullopt, 0, false},  {"", 0, true},            {"12a", 0, true},
      {"+-7", 0, true},          {"2147483648", 0, true},  {"1 2", 0, true},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one case's error from counting for the next.
    LogCapture log;
    EXPECT_EQ(ConfigHelper::StringToInt32(c.text), c.value) << c.text.value_or("(absent)");
    EXPECT_EQ(log.Contains(platform::LogLevel::Error, "Conversion errors:"), c.logged) << c.text.value_or("(absent)");
  }
}

TEST(ConfigCodecs, SecondsSince1970ReadPast2038) {
  EXPECT_EQ(ConfigHelper::StringToInt64("2147483648"), 2'147'483'648);
  EXPECT_EQ(ConfigHelper::StringToInt64(" 1700000000 "), 1'700'000'000);
  LogCapture log;
  EXPECT_EQ(ConfigHelper::StringToInt64("99999999999999999999"), 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Int64"));
}

TEST(ConfigCodecs, FlagsAreTrueOnlyForTrueInAnyCase) {
  LogCapture log;
  for (std::string_view yes : {"True", "true", " TRUE\t"}) EXPECT_TRUE(ConfigHelper::StringToBool(yes)) << yes;
  for (std::string_view no : {"False", "1", "yes", "", "Truee"}) EXPECT_FALSE(ConfigHelper::StringToBool(no)) << no;
  EXPECT_FALSE(ConfigHelper::StringToBool(std::nullopt));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ConfigCodecs, IntegerListsJoinWithCommasAndAnEmptyTextReadsAsAnEmptyList) {
  EXPECT_EQ(ConfigHelper::IntList2String({3, -1, 20}), "3,-1,20");
  // An empty list becomes an absent value, not an empty string.
  EXPECT_EQ(ConfigHelper::IntList2String({}), std::nullopt);
  EXPECT_EQ(ConfigHelper::String2IntList("3,-1,20"), (std::vector<int>{3, -1, 20}));

  LogCapture log;
  EXPECT_EQ(ConfigHelper::String2IntList(""), std::vector<int>{});
  EXPECT_EQ(ConfigHelper::String2IntList(" "), std::vector<int>{});
  EXPECT_TRUE(log.Lines().empty());
  // A bad piece keeps its place as 0: the empty piece and "x" are logged once each, which makes
  // the two lines.
  EXPECT_EQ(ConfigHelper::String2IntList("4,,x"), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(ConfigCodecs, DatesReadInEveryFormTheFilesHaveUsed) {
  // Month 3 and day 5 differ, so swapping them would show.
  const DateTime afternoon(2024, 3, 5, 14, 2, 7);
  struct Case {
    std::string_view text;
    std::optional<DateTime> date;
  };
  // 12 AM is hour 0. Month 13 and 30 February are refused, not rolled over, and the slash form
  // needs a time while the dashed one does not.
  const Case cases[] = {
      {"01/01/0001 00:00:00", DateTime::MinValue},
      {"03/05/2024 14:02:07", afternoon},
      {" 03/05/2024 14:02:07 ", afternoon},
      {"3/5/2024 2:02:07 PM", afternoon},
      {"3/5/2024 12:00:00 AM", DateTime(2024, 3, 5)},
      {"1/1/0001 12:00:00 AM", DateTime::MinValue},
      {"2024-03-05T14:02:07", afternoon},
      {"2024-03-05", DateTime(2024, 3, 5)},
      {"2024-03-05T14:02:07Z", afternoon},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
      {"13/05/2024 14:02:07", std::nullopt},
      {"02/30/2024 10:00:00", std::nullopt},
      {"03/05/2024", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigHelper::StringToDate(c.text), c.date) << c.text;
}

TEST(ConfigCodecs, DatesAreWrittenInOneFormThatReadsBack) {
  for (DateTime date : {DateTime::MinValue, DateTime(2024, 3, 5, 14, 2, 7), DateTime(9999, 12, 31, 23, 59, 59)}) {
    const std::string text = ConfigHelper::DateToString(date);
    EXPECT_EQ(ConfigHelper::StringToDate(text), date) << text;
  }
  EXPECT_EQ(ConfigHelper::DateToString(DateTime::MinValue), "01/01/0001 00:00:00");
  EXPECT_EQ(ConfigHelper::DateToString(DateTime(2024, 3, 5, 4, 2, 7)), "03/05/2024 04:02:07");
}
