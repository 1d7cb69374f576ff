/*
 * Converts between a single count of 100 ns ticks and the calendar, clock and text forms of a
 * date, and does the checked arithmetic on it. Dates become ticks through cumulative month tables
 * and go back by peeling off year cycles, so the constructors, getters, month steps and text code
 * share one calendar. Patterns are split into tokens and cached per thread; formatting and exact
 * parsing then walk the same tokens. The internal Try helpers report bad input as nullopt for the
 * parsers, while thin wrappers around them throw for the constructors. Zone conversions take their
 * offset from TimeZone and clamp at the ends of the range.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/time/TimeZone.h"

namespace platform {
namespace {

// Each cycle follows from the leap rule: 4 * 365 + 1 = 1461, then 25 * 1461 - 1 = 36524 because a
// century year is usually not a leap year, then 4 * 36524 + 1 = 146097 because every fourth
// century year is.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
// The tick limits in whole seconds, -62135596800 to 253402300799. The division drops the last
// partial second at the top, so either bound converts back to ticks within range.
constexpr int64_t kMinUnixSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxUnixSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;

// Entry m - 1 holds the days before month m and entry m the days up to its end, so their
// difference is the month's length. The thirteenth entry gives December a length and stops the
// month search in CivilFromTicks.
constexpr std::array<int, 13> kDaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

bool Leap(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const std::array<int, 13>& DaysToMonth(int64_t year) { return Leap(year) ? kDaysToMonth366 : kDaysToMonth365; }

// Ticks at midnight of a calendar date, or nullopt when there is no such day.
std::optional<int64_t> TryDateToTicks(int64_t year, int64_t month, int64_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // The month must already be checked here, since it indexes the table. February 2023 has 59 - 31
  // = 28 days, so the 29th is refused.
  const auto& table = DaysToMonth(year);
  if (day < 1 || day > table[month] - table[month - 1]) return std::nullopt;
  const int64_t y = year - 1;
  // The quotients count the leap days in the completed years. For 1970-01-01, y is 1969 and the
  // sum is 718685 + 492 - 19 + 4 = 719162 days, which is UnixEpochTicks once multiplied by
  // TicksPerDay.
  const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
  return days * TimeSpan::TicksPerDay;
}

// Accepts 00:00:00 to 23:59:59 only, so 24:00:00 and a leap second such as 23:59:60 are refused.
// The result is always less than one day and can be added to a date's ticks without spilling into
// the next.
std::optional<int64_t> TryTimeToTicks(int64_t hour, int64_t minute, int64_t second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int64_t DateToTicks(int year, int month, int day) {
  if (auto ticks = TryDateToTicks(year, month, day)) return *ticks;
  throw std::out_of_range("DateTime: no such date");
}

int64_t TimeToTicks(int hour, int minute, int second) {
  if (auto ticks = TryTimeToTicks(hour, minute, second)) return *ticks;
  throw std::out_of_range("DateTime: no such time of day");
}

struct Civil {
  int year;
  int month;
  int day;
  int dayOfYear;
};

// Peel off 400-, 100-, 4- and 1-year cycles; the last year of the 100- and
// 1-year cycles is the long one, hence the clamps to 3.
Civil CivilFromTicks(int64_t ticks) {
  int64_t n = ticks / TimeSpan::TicksPerDay;
  const int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  // On 2000-12-31 the days left after the 400-year step are 146096, and 146096 / 36524 gives 4.
  // Clamped to 3 it leaves 36524 days, then 24 four-year cycles and 1460 days, where 1460 / 365 is
  // again 4 and clamped. The result is 1600 + 300 + 96 + 3 + 1 = 2000, day 366.
  const int64_t y100 = std::min<int64_t>(n / kDaysPer100Years, 3);
  n -= y100 * kDaysPer100Years;
  // Needs no clamp: at most 36524 days remain here, and 36524 / 1461 is 24, the last valid cycle.
  const int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  const int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  Civil c{};
  c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  c.dayOfYear = static_cast<int>(n + 1);
  // From here n is the zero-based day of the year; the month is the first whose cumulative end
  // lies beyond it. In a leap year n = 59 passes 31 but not 60, giving February 29.
  const auto& table = DaysToMonth(c.year);
  c.month = 1;
  while (n >= table[c.month]) ++c.month;
  c.day = static_cast<int>(n - table[c.month - 1] + 1);
  return c;
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
  const double ticks = value * static_cast<double>(ticksPerUnit);
  // ±2^63 are exact doubles; anything outside (or NaN) cannot be held.
  if (!(ticks > -9223372036854775808.0 && ticks < 9223372036854775808.0)) {
    throw std::out_of_range("TimeSpan: value too large");
  }
  // The range test has to come first, because llround has no defined result for a value that does
  // not fit. Exact halves round away from zero.
  return TimeSpan{std::llround(ticks)};
}

// The DateTime constructor throws on ticks out of range, so zone conversions that may step past
// either end clamp before constructing.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

constexpr int64_t Pow10(int exponent) {
  int64_t result = 1;
  while (exponent-- > 0) result *= 10;
  return result;
}

// ---- patterns ---------------------------------------------------------------

struct Token {
  char letter = 0;  // 0 for literal text
  // Length of the run of letters, which sets the digit width; stays 0 for literal text.
  int count = 0;
  std::string literal;
};

// Letters that become fields. Characters neither here nor in kRefused are copied as literal text.
constexpr std::string_view kSpecifiers = "yMdHhmsft";
// .NET letters whose meaning we do not implement; printing them as literals
// would silently produce wrong dates.
constexpr std::string_view kRefused = "zKFg";

// Longest run accepted for a letter. Two is the limit for months and days, so MMM and ddd are
// refused; seven fraction digits reach down to a single tick.
int MaxRun(char letter) {
  switch (letter) {
    case 'y': return 5;
    case 'f': return 7;
    default: return 2;
  }
}

void AppendLiteral(std::vector<Token>& tokens, char c) {
  // Neighbouring literal characters share one token, so quoted, escaped and plain text in a row is
  // later compared or printed in one piece.
  if (tokens.empty() || tokens.back().letter != 0) tokens.push_back(Token{});
  tokens.back().literal += c;
}

// Returns nullopt for a pattern that cannot be honoured in full. An empty pattern is valid and
// gives no tokens, so it formats to an empty string and matches only empty text.
std::optional<std::vector<Token>> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      ++i;
      while (i < pattern.size() && pattern[i] != c) {
        // A backslash also escapes inside quotes, so the quote character itself can be written
        // there; one with nothing after it is refused.
        if (pattern[i] == '\\' && ++i == pattern.size()) return std::nullopt;
        AppendLiteral(tokens, pattern[i++]);
      }
      if (i == pattern.size()) return std::nullopt;  // unterminated quote
      ++i;
    } else if (c == '\\') {
      if (++i == pattern.size()) return std::nullopt;
      AppendLiteral(tokens, pattern[i++]);
    } else if (c == '%') {
      // Takes exactly one letter after the percent sign: "%dd" is two separate one-letter day
      // fields, not one "dd".
      if (++i == pattern.size() || kSpecifiers.find(pattern[i]) == std::string_view::npos) return std::nullopt;
      tokens.push_back(Token{pattern[i++], 1, {}});
    } else if (kSpecifiers.find(c) != std::string_view::npos) {
      int count = 0;
      while (i < pattern.size() && pattern[i] == c) ++i, ++count;
      if (count > MaxRun(c)) return std::nullopt;
      tokens.push_back(Token{c, count, {}});
    } else if (kRefused.find(c) != std::string_view::npos) {
      return std::nullopt;
    } else {
      AppendLiteral(tokens, pattern[i++]);
    }
  }
  return tokens;
}

// A pattern is read once per thread: a save writes its dates at every end of a game. The few
// patterns are literals in the code.
const std::optional<std::vector<Token>>& Tokens(std::string_view pattern) {
  // Being thread_local, the cache needs no lock. The returned reference points into this vector
  // and may dangle once another pattern is added on the same thread, so callers must finish with
  // it before asking for a different one. Refused patterns are cached too.
  thread_local std::vector<std::pair<std::string, std::optional<std::vector<Token>>>> read;
  for (const auto& [text, tokens] : read)
    if (text == pattern) return tokens;
  // Drops the pattern added first, not the one least used, before adding, so the cache never holds
  // more than 16.
  if (read.size() == 16) read.erase(read.begin());
  read.emplace_back(std::string(pattern), Tokenize(pattern));
  return read.back().second;
}

void AppendNumber(std::string& out, int64_t value, int width) {
  const std::string digits = std::to_string(value);
  // The width is a minimum: 7 at width 2 gives "07", while a longer number is written whole and
  // never cut.
  if (digits.size() < static_cast<size_t>(width)) out.append(width - digits.size(), '0');
  out += digits;
}

// Reads between minDigits and maxDigits digits, as many as are there.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int64_t& value) {
  value = 0;
  int read = 0;
  // Accepts ASCII digits only and leaves pos after the last one read, even on failure, so callers
  // must give up then. They ask for at most seven digits, so value cannot overflow.
  while (read < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos++] - '0');
    ++read;
  }
  return read >= minDigits;
}

// Moves pos only on a match, which lets ParseIso8601 probe for an optional '.' or 'Z' and carry on
// if it is absent.
bool ReadChar(std::string_view text, size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A field may appear twice in a pattern, but only with one value.
bool SetOnce(std::optional<int64_t>& slot, int64_t value) {
  // With "dd dd", the text "05 05" passes and "05 06" fails.
  if (slot && *slot != value) return false;
  slot = value;
  return true;
}

// Two-digit years read into 1950-2049, the invariant culture's window.
int64_t WidenTwoDigitYear(int64_t yy) { return yy + (yy <= 49 ? 2000 : 1900); }

}  // namespace

// ---- TimeSpan ---------------------------------------------------------------

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  int64_t sum = 0;
  // Signed overflow is undefined in C++, so the builtin detects it and reports it before the sum
  // is used.
  if (__builtin_add_overflow(a.ticks, b.ticks, &sum)) throw std::out_of_range("TimeSpan: overflow");
  return TimeSpan{sum};
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a.ticks, b.ticks, &difference)) throw std::out_of_range("TimeSpan: overflow");
  return TimeSpan{difference};
}

// Subtracting from zero reuses the overflow check: the most negative tick count has no positive
// counterpart and throws.
TimeSpan operator-(TimeSpan a) { return TimeSpan{} - a; }

// ---- DateTime: calendar -----------------------------------------------------

void DateTime::ThrowTicksOutOfRange() { throw std::out_of_range("DateTime: ticks outside years 1..9999"); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

// Range checks for the other fields happen in the delegated constructor. At most 999 ms is then
// added to a whole second, so the ticks stay within MaxTicks without another test.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
  if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
  ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
  return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("DateTime: no such month");
  const auto& table = DaysToMonth(year);
  return table[month] - table[month - 1];
}

// Each of these getters repeats the whole breakdown; code that needs several parts should call
// CivilFromTicks once, as Format does.
int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }

// 0001-01-01 was a Monday in the proleptic Gregorian calendar.
DayOfWeek DateTime::DayOfWeek() const {
  // For 1970-01-01, (719162 + 1) % 7 is 4, Thursday in an enum that starts with Sunday at 0.
  return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares against the room left on each side rather than adding first, so even an extreme
  // argument cannot overflow.
  if (ticks > MaxTicks - ticks_ || ticks < -ticks_) throw std::out_of_range("DateTime: result outside years 1..9999");
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilFromTicks(ticks_);
  // Counts months on one 64-bit scale, so no int argument overflows. January 2023 plus 1 is 24277:
  // year 2023, remainder 1, February. March 2024 minus 3 is 24287: year 2023, remainder 11,
  // December.
  const int64_t index = int64_t{c.year} * 12 + (c.month - 1) + months;
  const int64_t year = index / 12;  // index stays positive while year >= 1
  if (index < 12 || year > 9999) throw std::out_of_range("DateTime: result outside years 1..9999");
  const int month = static_cast<int>(index % 12) + 1;
  const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
  // The time of day is carried over unchanged by adding back the remainder within the day.
  return DateTime(DateToTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Checked before the multiplication, which could otherwise overflow for a large argument.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
    throw std::out_of_range("DateTime: unix time outside years 1..9999");
  }
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  const int64_t sinceEpoch = ToUniversalTime().ticks_ - UnixEpochTicks;
  int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
  // Half a second before the epoch is -5000000 ticks; division gives 0 and the negative remainder
  // lowers it to -1.
  if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;  // floor, so 1969 reads right
  return seconds;
}

// ---- DateTime: zones ----------------------------------------------------------

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is local time minus UTC, so it is subtracted here and added in ToLocalTime: 12:00
  // at +2 hours is 10:00 UTC.
  return Clamped(ticks_ - TimeZone::UtcOffsetForLocal(*this).ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + TimeZone::UtcOffsetAt(*this).ticks, DateTimeKind::Local);
}

// ---- DateTime: text ---------------------------------------------------------

std::string DateTime::Format(std::string_view pattern) const {
  const auto& tokens = Tokens(pattern);
  if (!tokens) throw std::invalid_argument("DateTime::Format: unsupported pattern '" + std::string(pattern) + "'");
  const Civil c = CivilFromTicks(ticks_);
  const int hour = Hour();
  std::string out;
  for (const Token& token : *tokens) {
    const int n = token.count;
    switch (token.letter) {
      case 0: out += token.literal; break;
      // One or two letters print the year within its century, so 2005 gives "5" or "05"; longer
      // runs print the full year, so year 5 with yyyy is "0005".
      case 'y': AppendNumber(out, n <= 2 ? c.year % 100 : c.year, n); break;
      case 'M': AppendNumber(out, c.month, n); break;
      case 'd': AppendNumber(out, c.day, n); break;
      case 'H': AppendNumber(out, hour, n); break;
      // Midnight and noon both show as 12, and 13 shows as 1.
      case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n); break;
      case 'm': AppendNumber(out, Minute(), n); break;
      case 's': AppendNumber(out, Second(), n); break;
      // Cuts rather than rounds: 1234567 ticks past the second with fff is 1234567 / 10000 = 123.
      case 'f': AppendNumber(out, ticks_ % TimeSpan::TicksPerSecond / Pow10(7 - n), n); break;
      case 't': out += std::string_view(hour < 12 ? "AM" : "PM").substr(0, n); break;
    }
  }
  return out;
}

// Walks tokens and text together, collecting fields first and judging them as a whole afterwards,
// because a day depends on its month and year and an hour on its AM/PM mark, whatever their order
// in the pattern.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
  const auto& tokens = Tokens(pattern);
  if (!tokens) return std::nullopt;

  // Optionals keep a field that was absent apart from one that was read as zero.
  std::optional<int64_t> year, month, day, hour24, hour12, minute, second, fraction, pm;
  size_t pos = 0;
  for (const Token& token : *tokens) {
    const int n = token.count;
    int64_t value = 0;
    if (token.letter != 0 && token.letter != 't') {
      // A single letter takes one or two digits; a run (and any fraction)
      // takes exactly its length, so "MM" refuses "1" and "yyyy" refuses "24".
      const bool exact = n >= 2 || token.letter == 'f';
      if (!ReadDigits(text, pos, exact ? n : 1, exact ? n : 2, value)) return std::nullopt;
    }
    bool ok = true;
    switch (token.letter) {
      case 0:
        ok = text.substr(pos).starts_with(token.literal);
        pos += token.literal.size();
        break;
      case 'y': ok = SetOnce(year, n <= 2 ? WidenTwoDigitYear(value) : value); break;
      case 'M': ok = SetOnce(month, value); break;
      case 'd': ok = SetOnce(day, value); break;
      case 'H': ok = SetOnce(hour24, value); break;
      case 'h': ok = value >= 1 && value <= 12 && SetOnce(hour12, value); break;
      case 'm': ok = SetOnce(minute, value); break;
      case 's': ok = SetOnce(second, value); break;
      // Scales the digits to ticks: "123" under fff is 123 * 10^4 = 1230000.
      case 'f': ok = SetOnce(fraction, value * Pow10(7 - n)); break;
      case 't': {
        const size_t end = pos + static_cast<size_t>(n);
        // The length test must come first, since it keeps both character reads inside the text.
        if (end > text.size() || (n == 2 && Upper(text[pos + 1]) != 'M')) return std::nullopt;
        const char mark = Upper(text[pos]);
        ok = (mark == 'A' || mark == 'P') && SetOnce(pm, mark == 'P');
        pos = end;
        break;
      }
    }
    if (!ok) return std::nullopt;
  }
  // Leftover text after the last token is a mismatch.
  if (pos != text.size()) return std::nullopt;

  // Like .NET, a 12-hour field without AM/PM is taken at face value.
  std::optional<int64_t> hour = hour24;
  if (hour12) {
    // With a mark, 12 AM is 12 % 12 + 0 = 0, 12 PM is 12 and 3 PM is 15. SetOnce then also
    // requires agreement with any 24-hour field.
    const int64_t fromTwelve = pm ? *hour12 % 12 + (*pm ? 12 : 0) : *hour12;
    if (!SetOnce(hour, fromTwelve)) return std::nullopt;
  } else if (hour24 && pm && (*hour24 >= 12) != (*pm == 1)) {
    // A 24-hour field beside a mark must fall in the same half of the day, so 13 with AM is
    // refused.
    return std::nullopt;
  }

  // Field ranges are settled here: month 13, February 30 or hour 24 was read as digits above and
  // fails now.
  const auto date = TryDateToTicks(year.value_or(1), month.value_or(1), day.value_or(1));
  const auto time = TryTimeToTicks(hour.value_or(0), minute.value_or(0), second.value_or(0));
  if (!date || !time) return std::nullopt;
  return DateTime(*date + *time + fraction.value_or(0), kind);
}

// Reads strictly from left to right and may stop at three points: after the date, after the time
// with its optional fraction, or after a zone designator.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  size_t pos = 0;
  int64_t year = 0, month = 0, day = 0;
  if (!ReadDigits(text, pos, 4, 4, year) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, 2, month) ||
      !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, 2, day)) {
    return std::nullopt;
  }
  const auto date = TryDateToTicks(year, month, day);
  if (!date) return std::nullopt;
  if (pos == text.size()) return DateTime(*date, DateTimeKind::Unspecified);

  int64_t hour = 0, minute = 0, second = 0;
  if (!ReadChar(text, pos, 'T') || !ReadDigits(text, pos, 2, 2, hour) || !ReadChar(text, pos, ':') ||
      !ReadDigits(text, pos, 2, 2, minute) || !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, 2, second)) {
    return std::nullopt;
  }
  const auto time = TryTimeToTicks(hour, minute, second);
  if (!time) return std::nullopt;
  int64_t ticks = *date + *time;

  if (ReadChar(text, pos, '.')) {
    const size_t start = pos;
    int64_t fraction = 0;
    if (!ReadDigits(text, pos, 1, 7, fraction)) return std::nullopt;
    // Scales by the number of digits read, so ".5" is 5 * 10^6 = 5000000 ticks. An eighth digit
    // stays unread and fails as a zone sign below.
    ticks += fraction * Pow10(7 - static_cast<int>(pos - start));
  }
  if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);

  if (ReadChar(text, pos, 'Z')) {
    if (pos != text.size()) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
  }
  // A character is certain to be here: the end of the text was handled above, and a failed probe
  // for 'Z' does not move pos.
  const char sign = text[pos++];
  int64_t offsetHours = 0, offsetMinutes = 0;
  if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, 2, offsetHours) || !ReadChar(text, pos, ':') ||
      !ReadDigits(text, pos, 2, 2, offsetMinutes) || pos != text.size()) {
    return std::nullopt;
  }
  // Real zones stay within ±14:00.
  const int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
  // Minutes need their own test, because +13:60 adds up to exactly 14 hours and would pass the
  // total alone.
  if (offsetMinutes > 59 || offset > 14 * TimeSpan::TicksPerHour) return std::nullopt;
  // The text gives local time, so a positive offset is taken away: 12:00:00+02:00 is 10:00 UTC.
  const int64_t utc = sign == '+' ? ticks - offset : ticks + offset;
  // Unlike the zone conversions, this refuses rather than clamps: 0001-01-01T00:00:00+01:00 falls
  // before year 1 and gives nullopt.
  if (utc < 0 || utc > MaxTicks) return std::nullopt;
  return DateTime(utc, DateTimeKind::Utc);
}

}  // namespace platform
