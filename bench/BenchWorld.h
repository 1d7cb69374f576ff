#pragma once
// What every benchmark of the shipped app sets up before its engine: the components
// registered, a fresh data folder, the built assets, a fixed device clock, a seeded random
// generator and the desktop plug-in; and how a benchmark reports its frames' percentiles.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/files/Files.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"

namespace bench {

// Returns the fresh data folder, named after `tag` and this process.
inline std::filesystem::path PrepareAppWorld(const std::string& tag, const platform::DateTime& clock) {
  static const bool registered = (app::RegisterComponents(), true);
  static_cast<void>(registered);
  const auto data = std::filesystem::temp_directory_path() / ("vexo-bench-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  platform::Files::SetAssetsPath(VEXO_BENCH_ASSET_DIR);
  platform::Files::SetPersistentDataPath(data);
  platform::DeviceClock::Install(std::make_unique<platform::ManualDeviceClock>(clock));
  platform::Random::Global().Seed(7);
  platform::AndroidClasses::Install(std::make_unique<platform::DesktopPlugin>(false));
  return data;
}

// p50, p99 and the worst of a run's frame times, in microseconds.
inline void ReportPercentiles(benchmark::State& state, std::vector<double> seconds) {
  if (seconds.empty()) return;
  std::ranges::sort(seconds);
  auto at = [&](double share) { return 1e6 * seconds[size_t(share * double(seconds.size() - 1))]; };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = at(1);
}

}  // namespace bench
