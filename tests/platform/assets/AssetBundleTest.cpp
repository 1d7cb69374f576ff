#include <gtest/gtest.h>

#include <fstream>

#include "../core/EngineFixture.h"
#include "../support/Wav.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleFormat.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Files.h"
#include "platform/render/Sprite.h"

using namespace platform;
using testing_support::EngineTest;

namespace {

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#f80"/></svg>)";

}  // namespace

class AssetBundleTest : public EngineTest {
 protected:
  AssetBundleTest() {
    RegisterComponent<AudioSource>("AudioSource");
    const auto src = dir_ / "src" / "panel";
    std::filesystem::create_directories(src);
    std::ofstream(src / "badge.svg") << kSvg;
    testing_support::WriteSilentWav(src / "click.wav", 0.1, 8000);
    std::ofstream(src / "sprites.json") << R"({"badge": {"pivot": [0, 1], "pixelsPerUnit": 20}})";
    std::ofstream(src / "panel.prefab.json")
        << R"({"name": "panel", "components": [{"type": "AudioSource", "fields": {"clip": "click"}}],
              "children": [{"name": "Button"}]})";
    std::string error;
    auto packed = PackBundle(src, &error);
    EXPECT_TRUE(packed) << error;
    file = dir_ / "Data" / "panel";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << packed->dump();
  }
  std::filesystem::path file;
};

TEST_F(AssetBundleTest, ABundleHandsOutItsAssetsByNameAndType) {
  const int reads = AssetBundle::LoadCount(file);
  auto bundle = AssetBundle::LoadFromFile(file);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(AssetBundle::LoadCount(file), reads + 1);
  EXPECT_EQ(bundle->name(), "panel");
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"badge", "click", "panel"}));

  auto sprite = bundle->LoadSprite("badge");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().width, 40);
  EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
  EXPECT_EQ(sprite->size(), (Vec2{2, 1}));
  EXPECT_EQ(bundle->LoadSprite("badge"), sprite);  // loaded once
  EXPECT_EQ(bundle->LoadAllAudioClips().size(), 1u);

  GameObject* panel = bundle->LoadPrefab("panel")->Instantiate();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name, "panel(Clone)");
  EXPECT_EQ(panel->transform().GetChild(0)->gameObject()->name, "Button");
  // The prefab's sound name means the bundle's own sound.
  EXPECT_EQ(panel->GetComponent<AudioSource>()->clip, bundle->LoadAudioClip("click"));
}

TEST_F(AssetBundleTest, MissingFilesAndAssetsAreLoggedErrors) {
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "Data" / "nothing"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "no such file"));
  std::ofstream(dir_ / "Data" / "junk") << "not a bundle";
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "Data" / "junk"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "not a bundle file"));

  auto bundle = AssetBundle::LoadFromFile(file);
  EXPECT_EQ(bundle->LoadSprite("nope"), nullptr);
  EXPECT_EQ(bundle->LoadPrefab("badge"), nullptr);  // a picture, not a prefab
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "has no GameObject named badge"));
}

TEST_F(AssetBundleTest, UnloadingWithObjectsDestroysWhatWasMadeFromIt) {
  auto bundle = AssetBundle::LoadFromFile(file);
  Ref<GameObject> panel(bundle->LoadPrefab("panel")->Instantiate());
  Ref<Sprite> sprite(bundle->LoadSprite("badge"));
  bundle->Unload(true);
  Frames(1);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(sprite);
  EXPECT_EQ(bundle->LoadSprite("badge"), nullptr);
}

TEST_F(AssetBundleTest, UnloadingWithoutObjectsLeavesThemAsTheyAre) {
  auto bundle = AssetBundle::LoadFromFile(file);
  Ref<GameObject> panel(bundle->LoadPrefab("panel")->Instantiate());
  Ref<Sprite> sprite(bundle->LoadSprite("badge"));
  bundle->Unload(false);
  bundle.reset();
  Frames(1);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(sprite);
  EXPECT_TRUE(panel->GetComponent<AudioSource>()->clip);
}

TEST_F(AssetBundleTest, PackingIsRepeatableAndRefusesStrayFiles) {
  std::string error;
  auto a = PackBundle(dir_ / "src" / "panel", &error), b = PackBundle(dir_ / "src" / "panel", &error);
  EXPECT_EQ(a->dump(), b->dump());
  std::ofstream(dir_ / "src" / "panel" / "notes.doc") << "x";
  EXPECT_FALSE(PackBundle(dir_ / "src" / "panel", &error));
  EXPECT_NE(error.find("notes.doc"), std::string::npos);
}
