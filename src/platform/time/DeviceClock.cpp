#include "platform/time/DeviceClock.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

std::unique_ptr<DeviceClock>& Installed() {
  static std::unique_ptr<DeviceClock> clock = std::make_unique<SystemDeviceClock>();
  return clock;
}

}  // namespace

const DeviceClock& DeviceClock::Current() { return *Installed(); }

std::unique_ptr<DeviceClock> DeviceClock::Install(std::unique_ptr<DeviceClock> clock) {
  if (!clock) clock = std::make_unique<SystemDeviceClock>();
  Installed().swap(clock);
  return clock;
}

// The one place the engine reads the wall clock. system_clock counts Unix
// time since C++20.
DateTime SystemDeviceClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

ManualDeviceClock::ManualDeviceClock(DateTime start) : ticks_(start.ToUniversalTime().Ticks()) {}

DateTime ManualDeviceClock::UtcNow() const { return DateTime(ticks_.load(), DateTimeKind::Utc); }

void ManualDeviceClock::Advance(double seconds) {
  const TimeSpan step = TimeSpan::FromSeconds(seconds);
  int64_t current = ticks_.load();
  // Step from the value seen and retry if another thread moved it meanwhile;
  // a step out of range throws before anything is stored.
  while (!ticks_.compare_exchange_weak(current, DateTime(current).Add(step).Ticks())) {
  }
}

void ManualDeviceClock::Set(DateTime instant) { ticks_.store(instant.ToUniversalTime().Ticks()); }

DateTime DateTime::UtcNow() { return DeviceClock::Current().UtcNow().ToUniversalTime(); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

std::optional<DateTime> ParseClockArgument(std::string_view text) {
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) {
    try {
      return DateTime::FromUnixSeconds(seconds);
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }
  if (auto parsed = DateTime::ParseIso8601(text)) return parsed->ToUniversalTime();
  return std::nullopt;
}

}  // namespace platform
