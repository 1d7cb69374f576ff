#include "platform/time/TimeZone.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace platform {
namespace {

struct LocalInfo {
  int64_t offsetSeconds;
  bool daylight;
};

std::optional<LocalInfo> Query(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return std::nullopt;
  return LocalInfo{local.tm_gmtoff, local.tm_isdst > 0};
}

// glibc's 64-bit time_t covers years 1..9999, so this fallback is a guard for
// other C libraries: bisect towards 1970 (always representable) for the
// accepted instant nearest the refused one and use its offset.
LocalInfo QueryNearest(int64_t unixSeconds) {
  if (auto info = Query(unixSeconds)) return *info;
  int64_t good = 0;
  int64_t bad = unixSeconds;
  while (bad - good > 1 || good - bad > 1) {
    const int64_t mid = good + (bad - good) / 2;
    (Query(mid) ? good : bad) = mid;
  }
  return Query(good).value_or(LocalInfo{0, false});
}

int64_t FloorSeconds(int64_t ticks) {
  int64_t seconds = ticks / TimeSpan::TicksPerSecond;
  if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
  return seconds;
}

int64_t TicksToUnixSeconds(DateTime value) { return FloorSeconds(value.Ticks() - DateTime::UnixEpochTicks); }

// Names glibc reads as UTC even where tzdata is not installed.
bool IsUtcLike(std::string_view name) {
  constexpr std::array<std::string_view, 6> kNames{"UTC", "GMT", "UCT", "Z", "Zulu", "Universal"};
  for (std::string_view utc : kNames) {
    if (name == utc) return true;
  }
  return false;
}

std::filesystem::path ZoneInfoDir() {
  const char* dir = std::getenv("TZDIR");
  return (dir != nullptr && *dir != '\0') ? dir : "/usr/share/zoneinfo";
}

bool IsZoneFile(std::string_view name) {
  std::error_code error;
  const std::filesystem::path path(name);
  return std::filesystem::is_regular_file(path.is_absolute() ? path : ZoneInfoDir() / path, error);
}

// POSIX names: three or more letters, or <...> around letters, digits and signs.
bool SkipPosixName(std::string_view text, size_t& pos) {
  const size_t start = pos;
  if (pos < text.size() && text[pos] == '<') {
    while (++pos < text.size() && text[pos] != '>') {
      const char c = text[pos];
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-') return false;
    }
    if (pos == text.size() || pos - start < 4) return false;
    ++pos;
    return true;
  }
  while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) ++pos;
  return pos - start >= 3;
}

// [+-]hh[:mm[:ss]]
bool SkipPosixOffset(std::string_view text, size_t& pos) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  for (int part = 0; part < 3; ++part) {
    if (part > 0 && (pos == text.size() || text[pos] != ':')) return true;
    if (part > 0) ++pos;
    const size_t start = pos;
    while (pos < text.size() && pos - start < 2 && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos == start) return false;
  }
  return true;
}

// "std offset [dst [offset] [,rule]]". The standard part is checked strictly,
// which is what tells a rule from a misspelt zone name; the optional daylight
// rule is only checked for a name and plausible characters.
bool IsPosixRule(std::string_view text) {
  size_t pos = 0;
  if (!SkipPosixName(text, pos) || !SkipPosixOffset(text, pos)) return false;
  if (pos == text.size()) return true;
  if (!SkipPosixName(text, pos)) return false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view(",./:+-").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// The zone name of a system without TZ: /etc/localtime usually links into
// the zoneinfo tree; Debian also keeps the name in /etc/timezone.
std::string SystemZoneName() {
  std::error_code error;
  const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  if (!error) {
    const size_t at = target.find("zoneinfo/");
    if (at != std::string::npos) return target.substr(at + 9);
  }
  std::ifstream file("/etc/timezone");
  std::string name;
  if (std::getline(file, name) && !name.empty()) return name;
  return "UTC";  // what glibc uses when neither exists
}

}  // namespace

bool TimeZone::Set(std::string_view ianaNameOrPosix) {
  if (ianaNameOrPosix.empty()) {
    unsetenv("TZ");
    tzset();
    return true;
  }
  // A leading ':' means "implementation-defined" to POSIX and "a file" to glibc.
  std::string_view name = ianaNameOrPosix;
  if (name.front() == ':') name.remove_prefix(1);
  if (!IsUtcLike(name) && !IsZoneFile(name) && !IsPosixRule(name)) return false;
  setenv("TZ", std::string(ianaNameOrPosix).c_str(), 1);
  tzset();
  return true;
}

std::string TimeZone::Name() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0') return SystemZoneName();
  return tz[0] == ':' ? tz + 1 : tz;
}

TimeSpan TimeZone::UtcOffsetAtUnixSeconds(int64_t unixSeconds) {
  return TimeSpan{QueryNearest(unixSeconds).offsetSeconds * TimeSpan::TicksPerSecond};
}

TimeSpan TimeZone::UtcOffsetAt(DateTime utc) { return UtcOffsetAtUnixSeconds(TicksToUnixSeconds(utc)); }

TimeSpan TimeZone::UtcOffsetForLocal(DateTime local) {
  const int64_t wall = TicksToUnixSeconds(local);
  // Offsets in force around this wall time: clock changes are months apart,
  // so a day either side sees the offsets before and after any change.
  std::array<LocalInfo, 3> candidates{QueryNearest(wall - 86'400), QueryNearest(wall), QueryNearest(wall + 86'400)};

  // An offset fits when the instant it gives really shows this wall time.
  std::optional<LocalInfo> best;
  bool bestFits = false;
  for (const LocalInfo& candidate : candidates) {
    const bool fits = QueryNearest(wall - candidate.offsetSeconds).offsetSeconds == candidate.offsetSeconds;
    const bool better = !best || (fits && !bestFits) ||
                        (fits == bestFits && (best->daylight && !candidate.daylight)) ||
                        (fits == bestFits && best->daylight == candidate.daylight &&
                         candidate.offsetSeconds < best->offsetSeconds);
    if (better) {
      best = candidate;
      bestFits = fits;
    }
  }
  return TimeSpan{best->offsetSeconds * TimeSpan::TicksPerSecond};
}

}  // namespace platform
