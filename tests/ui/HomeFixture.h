#pragma once
// An engine with a streaming-assets folder of our own: the home bundles packed from their
// source folders, the animations beside them, and any extra bundle a test writes. The
// bundle cache is emptied around each test, so every test reads the files it was given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "../support/FolderSwap.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/BundleFormat.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "ui/ShadeUI.h"

namespace home_test {

inline const std::filesystem::path kSourceAssets =
    std::filesystem::path(VEXO_TEST_FIXTURE_DIR).parent_path().parent_path() / "assets";

inline void ForgetCachedBundles() {
  auto& manager = Quorbit::AssetBundleManager::GetInstance();
  manager.UIObjDic.AssetDic.clear();
  manager.QuorbitObjDic.clear();
  manager.QuorbitSpriteDic.clear();
}

class HomeFixture : public ::testing::Test {
 protected:
  HomeFixture() {
    std::filesystem::create_directories(dir / "assets" / "Data");
    std::filesystem::copy(kSourceAssets / "Animation", dir / "assets" / "Animation");
    std::filesystem::copy(kSourceAssets / "Resources", dir / "assets" / "Resources", std::filesystem::copy_options::recursive);
    folders.Use(dir / "assets", dir / "data");
    platform::RegisterUiComponents();
    platform::RegisterAnimationComponents();
    platform::RegisterComponent<Quorbit::ShadeUI>("ShadeUI");
    Quorbit::GameData::Inst().Reset();
    ForgetCachedBundles();
    PackSource("shadeui");
    canvas = engine.world().CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    ui = engine.world().CreateObject("UI", &canvas->transform());
  }
  ~HomeFixture() override {
    ForgetCachedBundles();
    folders.Restore();
    std::filesystem::remove_all(dir);
  }

  // One of the game's bundles, from assets/Bundles/<name>.
  void PackSource(const std::string& name) { Write(name, kSourceAssets / "Bundles" / name); }
  // A bundle of the test's own: file name → text.
  void PackFiles(const std::string& name, const std::map<std::string, std::string>& files) {
    const auto src = dir / "src" / name;
    std::filesystem::create_directories(src);
    for (const auto& [file, text] : files) std::ofstream(src / file) << text;
    Write(name, src);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
  }

  std::filesystem::path dir = NewDir();
  test_support::FolderSwap folders;
  // Scenes come from the test's assets folder, which starts without any.
  platform::Engine engine{dir / "assets" / "Scenes"};
  platform::LogCapture log;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* ui = nullptr;

 private:
  static std::filesystem::path NewDir() {
    static int made = 0;
    return std::filesystem::temp_directory_path() /
           ("vexo-home-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  }
  void Write(const std::string& name, const std::filesystem::path& src) {
    std::string why;
    auto packed = platform::PackBundle(src, &why);
    ASSERT_TRUE(packed) << why;
    std::ofstream(dir / "assets" / "Data" / name) << packed->dump();
  }
};

}  // namespace home_test
