#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"

namespace platform {

// Where "now" comes from. Game code asks DateTime::UtcNow()/Now(), which read
// the installed clock, so tests and the --clock option can pin the date.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime UtcNow() const = 0;

  // The installed clock; a SystemDeviceClock until something else is installed.
  static const DeviceClock& Current();
  // Installs a clock (nullptr puts the system clock back) and hands back the
  // previous one, so a caller can restore it. Install before other threads
  // read the clock: swapping under a reader is not guarded.
  static std::unique_ptr<DeviceClock> Install(std::unique_ptr<DeviceClock> clock);
};

class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime UtcNow() const override;
};

// A clock that only moves when told to. Safe to advance from one thread while
// others read it.
class ManualDeviceClock final : public DeviceClock {
 public:
  // Local and Unspecified starts are converted with ToUniversalTime.
  explicit ManualDeviceClock(DateTime start);

  DateTime UtcNow() const override;
  // Negative steps go back in time; leaving years 1..9999 throws std::out_of_range.
  void Advance(double seconds);
  void Set(DateTime instant);

 private:
  std::atomic<int64_t> ticks_;
};

// The --clock value: ISO 8601 (see DateTime::ParseIso8601; without a zone
// designator it is read as local time) or a whole number of UTC seconds
// since 1970. Returns the instant as Utc, or nullopt for anything else.
std::optional<DateTime> ParseClockArgument(std::string_view text);

}  // namespace platform
