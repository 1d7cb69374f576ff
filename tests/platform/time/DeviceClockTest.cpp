/*
 * Checks the replaceable clock behind DateTime::Now and UtcNow, and the parser for a clock setting
 * given as text. Tests install a ManualDeviceClock, so time moves only on request, and pin the
 * zone wherever local time matters. Install swaps the process-wide clock and hands back the old
 * one, which must be reinstalled before the test ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/time/DeviceClock.h"
#include "platform/time/ZoneGuard.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DeviceClock;
using platform::ManualDeviceClock;
using platform::ParseClockArgument;
using platform::TimeSpan;

// Noon UTC is 21:00 in Tokyo, the pair of readings the zone tests below rely on.
const DateTime kStart(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);

// Installs a manual clock for one test and puts the previous clock back.
class ManualClockGuard {
 public:
  explicit ManualClockGuard(DateTime start) {
    auto clock = std::make_unique<ManualDeviceClock>(start);
    // The raw pointer must be taken before the move below, which gives ownership to DeviceClock.
    clock_ = clock.get();
    previous_ = DeviceClock::Install(std::move(clock));
  }
  // Reinstalling the previous clock also destroys the manual one, because the returned owner is
  // dropped here. References from clock() end with the guard.
  ~ManualClockGuard() { DeviceClock::Install(std::move(previous_)); }
  ManualDeviceClock& clock() { return *clock_; }

 private:
  ManualDeviceClock* clock_ = nullptr;
  std::unique_ptr<DeviceClock> previous_;
};

TEST(ManualDeviceClockTest, MovesOnlyWhenAdvancedOrSet) {
  ManualDeviceClock clock(kStart);
  EXPECT_EQ(clock.UtcNow(), kStart);
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
  clock.Advance(1.5);
  EXPECT_EQ(clock.UtcNow() - kStart, TimeSpan::FromSeconds(1.5));
  clock.Advance(-0.5);
  EXPECT_EQ(clock.UtcNow() - kStart, TimeSpan::FromSeconds(1));
  clock.Set(DateTime::UnixEpoch);
  EXPECT_EQ(clock.UtcNow(), DateTime::UnixEpoch);

  // A step off the calendar fails without moving the clock.
  clock.Set(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc));
  EXPECT_THROW(clock.Advance(1), std::out_of_range);
  EXPECT_EQ(clock.UtcNow(), DateTime::MaxValue);
}

TEST(ManualDeviceClockTest, LocalStartIsStoredAsUtc) {
  ZoneGuard zone("Asia/Tokyo");
  ManualDeviceClock clock(DateTime(2024, 6, 1, 21, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(clock.UtcNow(), kStart);
}

TEST(DeviceClockTest, NowAndUtcNowReadTheInstalledClock) {
  ZoneGuard zone("Asia/Tokyo");
  ManualClockGuard guard(kStart);
  EXPECT_EQ(DateTime::UtcNow(), kStart);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 21, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // An hour on the manual clock moves the Tokyo reading from 21:00 to 22:00.
  guard.clock().Advance(3600);
  EXPECT_EQ(DateTime::Now().Hour(), 22);
}

TEST(DeviceClockTest, SystemClockIsTheDefaultAndFollowsTheWallClock) {
  // Installing null selects the system clock, whatever was installed before.
  auto previous = DeviceClock::Install(nullptr);
  const auto wall = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  const DateTime now = DateTime::UtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  // The two clocks are read one after the other, so a few seconds of slack are allowed. A failed
  // EXPECT carries on, so the previous clock is still put back below.
  EXPECT_NEAR(static_cast<double>(now.ToUnixSeconds()), static_cast<double>(wall), 5.0);
  DeviceClock::Install(std::move(previous));
}

// A bare integer means Unix seconds; other text goes by ISO 8601. The zone matters for the last
// two rows: midnight of June 2 in Tokyo is 15:00 UTC on June 1.
TEST(ClockArgument, AcceptsUnixSecondsAndIso8601) {
  ZoneGuard zone("Asia/Tokyo");
  struct Case {
    std::string_view text;
    DateTime utc;
  };
  const Case cases[] = {
      {"0", DateTime::UnixEpoch},
      {"1700000000", DateTime(2023, 11, 14, 22, 13, 20)},
      {"-1", DateTime(1969, 12, 31, 23, 59, 59)},
      {"2024-06-01T12:00:00Z", kStart},
      {"2024-06-01T21:00:00+09:00", kStart},
      {"2024-06-01T21:00:00", kStart},       // no designator: the zone's wall clock
      {"2024-06-02", DateTime(2024, 6, 1, 15, 0, 0)},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseClockArgument(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.utc) << c.text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc) << c.text;
  }
}

// A plus sign, leading space, fraction or exponent is refused, not skipped or cut off.
// 99999999999999 would fit 64 bits but lies beyond year 9999.
TEST(ClockArgument, RejectsEverythingElse) {
  for (std::string_view text : {"", "now", "12x", "+5", " 5", "1.5", "1e9", "99999999999999", "2024-06-01T25:00:00"}) {
    EXPECT_FALSE(ParseClockArgument(text)) << text;
  }
}

}  // namespace
