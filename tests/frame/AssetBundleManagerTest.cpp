/*
 * Runs bundle loading against a throwaway assets folder that the fixture packs, points Files at
 * and removes again. One test counts real file reads behind the asset factory; the other loads,
 * uses and unloads the knife group twice. The managers live as long as the process, so whatever a
 * test loads must be released before the next one starts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/AssetBundleManager.h"
#include "frame/FactoryManager.h"
#include "platform/assets/BundleFormat.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

using namespace Quorbit;

namespace {

// A streaming-assets folder with a screen bundle and the three knife bundles.
class AssetBundleManagerTest : public ::testing::Test {
 protected:
  AssetBundleManagerTest() {
    // The process id keeps test processes that run side by side out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("vexo-abm-" + std::to_string(::getpid()));
    Pack("startui", {{"startui.prefab.json", R"({"name": "startui", "children": [{"name": "Button"}]})"}});
    Pack("knifesprite", {{"remainKnife1.svg", kSvg}, {"remainKnife2.svg", kSvg}});
    Pack("knifeprefab", {{"KnifeDisk.prefab.json", R"({"name": "KnifeDisk"})"}});
    Pack("knifeaudio", {});
    // The old path has to be read before it is replaced, or the destructor would have nothing to
    // restore.
    previous = platform::Files::AssetsPath();
    platform::Files::SetAssetsPath(root);
  }
  ~AssetBundleManagerTest() override {
    // A failed ASSERT leaves a test early, so the unload is repeated here; otherwise loaded knife
    // bundles would reach the next test.
    AssetBundleManager::GetInstance().UnloadKnifeAssetBundle();
    platform::Files::SetAssetsPath(previous);
    std::filesystem::remove_all(root);
  }
  // Writes the files into src/name and packs that folder into the single file Data/name, without
  // an extension. An empty list still makes the folder, so "knifeaudio" becomes a bundle with no
  // assets and counts as one of the three.
  void Pack(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    const auto src = root / "src" / name;
    std::filesystem::create_directories(src);
    for (const auto& [file, text] : files) std::ofstream(src / file) << text;
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / name) << platform::PackBundle(src, nullptr)->dump();
  }
  static constexpr const char* kSvg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  std::filesystem::path root, previous;
  // Being a member, the engine is destroyed after the destructor's body and still exists while the
  // bundles are unloaded.
  platform::Engine engine;
  platform::LogCapture log;
};

}  // namespace

TEST_F(AssetBundleManagerTest, AScreenBundleIsReadOncePerProcess) {
  const auto file = root / "Data" / "startui";
  const int before = platform::AssetBundle::LoadCount(file);
  auto first = FactoryManager::assetFactory().LoadUI("startui");
  auto again = FactoryManager::assetFactory().LoadUI("startui");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, again);
  // The limit is one read and not exactly one: if the test is repeated in the same process, the
  // bundle may be in memory already and the difference is 0.
  EXPECT_LE(platform::AssetBundle::LoadCount(file) - before, 1);
  EXPECT_EQ(FactoryManager::assetFactory().LoadUI("nosuchui"), nullptr);
}

TEST_F(AssetBundleManagerTest, KnifeBundlesLoadWithTheKnifeGameAndLeaveWithIt) {
  auto& manager = AssetBundleManager::GetInstance();
  EXPECT_EQ(manager.GetKnifeSprite("remainKnife1"), nullptr);
  // The second visit shows that unloading leaves the manager able to load the same bundles again.
  for (int visit = 0; visit < 2; ++visit) {
    manager.LoadKnifeAssetBundle();
    EXPECT_EQ(manager.LoadedKnifeBundleCount(), 3u);
    EXPECT_TRUE(manager.GetKnifeSprite("remainKnife2"));
    ASSERT_TRUE(manager.GetKnifePerfab("KnifeDisk"));
    platform::Ref<platform::GameObject> disk(manager.GetKnifePerfab("KnifeDisk")->Instantiate());
    manager.UnloadKnifeAssetBundle();
    // A full frame passes before the Ref is looked at, so a removal that waits for the end of the
    // frame counts too.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(disk) << "objects made from the knife bundles go with them";
    EXPECT_EQ(manager.LoadedKnifeBundleCount(), 0u);
    EXPECT_EQ(manager.GetKnifeSprite("remainKnife2"), nullptr);
  }
  manager.UnloadKnifeAssetBundle();  // nothing loaded: nothing happens
}
