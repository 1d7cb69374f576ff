// How long a save of the player's record takes, flush to disk included: every change that
// must persist pays it inside the handler that made the change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "platform/files/Files.h"

namespace {

void BM_SeveConfig(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("vexo-config-bench-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  platform::Files::SetPersistentDataPath(dataDir);
  auto& record = Quorbit::GameData::Inst();
  record.BestScore_new = 1234;
  record.GameCount = 87;
  record.LastOpenAppTime = platform::DateTime(2024, 3, 5, 14, 2, 7);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    ++record.GameCount;  // a real change each time, as the callers make
    const auto start = std::chrono::steady_clock::now();
    Quorbit::ConfigHelper::SeveConfig();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  auto at = [&](double share) { return milliseconds[static_cast<size_t>(share * static_cast<double>(milliseconds.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  fs::remove_all(dataDir);
}

}  // namespace

BENCHMARK(BM_SeveConfig)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
