#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace platform {

// The process's time zone, read through the C library (TZ + tzset +
// localtime_r) because GCC 12 ships no std::chrono zone database. Set changes
// the environment, so call it at startup or from tests, never while other
// threads are converting times.
class TimeZone {
 public:
  // An IANA name ("Asia/Tokyo"), a POSIX rule ("JST-9", "EST5EDT,M3.2.0,M11.1.0")
  // or "" for the system default. glibc quietly treats an unknown name as
  // UTC, so a name that is neither UTC-like, nor a zoneinfo file, nor a valid
  // POSIX rule is refused: false comes back and the zone stays as it was.
  static bool Set(std::string_view ianaNameOrPosix);
  // The TZ value in force, or the system zone's name when TZ is unset.
  static std::string Name();

  // Offset of local time from UTC at a UTC instant (local = utc + offset).
  // Every year from 1 to 9999 gets an answer: should the C library refuse an
  // instant, the offset of the nearest instant it accepts is used.
  static TimeSpan UtcOffsetAt(DateTime utc);
  static TimeSpan UtcOffsetAtUnixSeconds(int64_t unixSeconds);
  // The inverse: the offset in force at a local wall-clock time, so that
  // utc = local - offset. A time skipped by a clock change has no instant and
  // a time repeated by one has two; both take the standard-time offset (the
  // smaller one if neither or both are daylight time), like .NET does.
  static TimeSpan UtcOffsetForLocal(DateTime local);
};

}  // namespace platform
