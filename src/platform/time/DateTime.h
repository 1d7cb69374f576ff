#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether a DateTime names a UTC instant, a wall-clock time in the zone in
// force, or neither. Kind never takes part in comparisons.
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A signed duration in 100-nanosecond ticks. Conversions from floating point
// round to the nearest tick; anything that would not fit throws
// std::out_of_range.
struct TimeSpan {
  int64_t ticks = 0;

  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  // Components truncate toward zero and carry the sign of the span.
  constexpr int64_t Days() const { return ticks / TicksPerDay; }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a);
  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

// A proleptic Gregorian date and time: ticks of 100 ns since 0001-01-01
// 00:00:00, years 1 to 9999, plus a kind. Every operation that would leave
// that range throws std::out_of_range, except the zone conversions, which
// clamp so the extreme dates convert safely whatever the zone.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowTicksOutOfRange();
  }
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  // Read the installed DeviceClock (see DeviceClock.h), never the wall clock.
  static DateTime UtcNow();
  static DateTime Now();

  static DateTime FromUnixSeconds(int64_t seconds);  // Utc kind
  // Seconds since 1970 of the instant this value names, floored. Local and
  // Unspecified values are read as local time, as ToUniversalTime does.
  int64_t ToUnixSeconds() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  platform::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan{ticks_ % TimeSpan::TicksPerDay}; }

  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Calendar steps: the day is pulled back to the last day of a shorter
  // month (Jan 31 + 1 month = Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }

  // Zone conversions use the zone in force (TimeZone.h). Unspecified reads
  // as Local here and as Utc in ToLocalTime. A local time that is skipped or
  // repeated by a clock change is read with the standard-time offset.
  // Results clamp to MinValue/MaxValue instead of throwing.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Custom patterns: yyyy yy y, MM M, dd d, HH H, hh h, mm m, ss s, f..fffffff,
  // tt t (AM/PM), quoted 'text' or "text", \c for one literal character and
  // %c for a single-letter specifier; other characters are copied. Unknown
  // specifiers (zzz, K, F, MMM, ddd...) are refused rather than printed
  // wrongly: Format throws std::invalid_argument, ParseExact returns nullopt.
  std::string Format(std::string_view pattern) const;
  // The text must match the whole pattern. Fields left out default to
  // 0001-01-01 00:00:00 (never "today": parsing must not read a clock).
  // Two-digit years fall in 1950-2049.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                            DateTimeKind kind);
  // "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+HH:mm|-HH:mm]". With a
  // zone designator the result is Utc, else Unspecified.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
  friend DateTime operator+(DateTime t, TimeSpan s) { return t.Add(s); }
  friend DateTime operator-(DateTime t, TimeSpan s) { return t.Add(-s); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks_ - b.ticks_}; }

 private:
  [[noreturn]] static void ThrowTicksOutOfRange();

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

}  // namespace platform
