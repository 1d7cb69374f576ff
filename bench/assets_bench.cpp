// Loading a bundle the size of a game screen: 20 pictures and 10 prefabs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleFormat.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

using namespace platform;

namespace {

// Writes the sources, packs them into one file and returns its path. The folder name is fixed, so
// a later run overwrites the same files.
std::filesystem::path MakeBundle() {
  const auto root = std::filesystem::temp_directory_path() / "vexo-bench-bundle";
  const auto src = root / "screen";
  std::filesystem::create_directories(src);
  // The pictures share one drawing but have separate names, which makes them 20 separate entries
  // to load.
  for (int i = 0; i < 20; ++i)
    std::ofstream(src / ("picture" + std::to_string(i) + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">)"
        << R"(<circle cx="128" cy="128" r="120" fill="#1f3b73"/><rect x="40" y="100" width="176" height="56" rx="28" fill="#f2b134"/></svg>)";
  for (int i = 0; i < 10; ++i) {
    std::ofstream out(src / ("panel" + std::to_string(i) + ".prefab.json"));
    out << R"({"name": "panel", "children": [)";
    // The comma goes before each child but the first: c = 0 writes none, c = 1 writes one, so the
    // array stays valid JSON.
    for (int c = 0; c < 12; ++c) out << (c ? "," : "") << R"({"name": "child)" << c << R"(", "position": [1, 2, 0]})";
    out << "]}";
  }
  std::string error;
  // Each prefab stream has closed at the end of its loop turn, so the packer reads finished files.
  auto packed = PackBundle(src, &error);
  std::ofstream(root / "screen.bundle") << packed->dump();
  return root / "screen.bundle";
}

void BM_LoadBundleOf20PicturesAnd10Prefabs(benchmark::State& state) {
  const auto file = MakeBundle();
  Engine engine;
  // Packing and engine start-up stay outside the loop; the figure covers opening the file, loading
  // both kinds of asset and unloading.
  for (auto _ : state) {
    auto bundle = AssetBundle::LoadFromFile(file);
    benchmark::DoNotOptimize(bundle->LoadAllSprites());
    benchmark::DoNotOptimize(bundle->LoadAllPrefabs());
    // Unloading each time makes the next iteration load again instead of piling up bundles.
    bundle->Unload(true);
  }
}
BENCHMARK(BM_LoadBundleOf20PicturesAnd10Prefabs)->Unit(benchmark::kMillisecond);

}  // namespace
