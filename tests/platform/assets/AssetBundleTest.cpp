/*
 * Packs a small source folder into a bundle file, loads it back and checks what comes out: names,
 * sprites, sounds and prefabs, reading ahead, unloading, and the errors for damaged input. The
 * fixture writes the sources and the packed file, and the tests then load that file, spoil a copy
 * of it, or take it away. A failed load gives null and a line in the log, so the failure tests
 * mostly look at both.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../core/EngineFixture.h"
#include "../support/Wav.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Base64.h"
#include "platform/assets/BundleFormat.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Files.h"
#include "platform/render/Sprite.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/ObjectData.h"

using namespace platform;
using testing_support::EngineTest;

namespace {

// Twice as wide as high, so swapped sides would show in the size checks.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#f80"/></svg>)";

}  // namespace

// A test finds the packed bundle at Data/panel and its sources in src/panel, where it can pack
// them again or add to them.
class AssetBundleTest : public EngineTest {
 protected:
  AssetBundleTest() {
    // The prefab names its component by text, so the type has to be registered under that name
    // before a test makes an object from it.
    RegisterComponent<AudioSource>("AudioSource");
    const auto src = dir_ / "src" / "panel";
    std::filesystem::create_directories(src);
    std::ofstream(src / "badge.svg") << kSvg;
    testing_support::WriteSilentWav(src / "click.wav", 0.1, 8000);
    // Settings for the picture of the same name. The file adds no asset of its own: the names
    // expected of the bundle are badge, click and panel.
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
  // Taken before the load because the check is on the difference: one load, one read.
  const int reads = AssetBundle::LoadCount(file);
  auto bundle = AssetBundle::LoadFromFile(file);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(AssetBundle::LoadCount(file), reads + 1);
  EXPECT_EQ(bundle->name(), "panel");
  // The names come in alphabetical order whatever the type of asset. The malformed-bundle test
  // leans on this when it expects badge as asset 1 and click as asset 2.
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"badge", "click", "panel"}));

  auto sprite = bundle->LoadSprite("badge");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().width, 40);
  EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
  // 40 by 20 pixels at 20 pixels per unit make 2 by 1 units.
  EXPECT_EQ(sprite->size(), (Vec2{2, 1}));
  EXPECT_EQ(bundle->LoadSprite("badge"), sprite);  // loaded once
  EXPECT_EQ(bundle->LoadAllAudioClips().size(), 1u);

  GameObject* panel = bundle->LoadPrefab("panel")->Instantiate();
  ASSERT_NE(panel, nullptr);
  // The root of the copy gets the suffix; its child keeps the plain name.
  EXPECT_EQ(panel->name, "panel(Clone)");
  EXPECT_EQ(panel->transform().GetChild(0)->gameObject()->name, "Button");
  // The prefab's sound name means the bundle's own sound.
  EXPECT_EQ(panel->GetComponent<AudioSource>()->clip, bundle->LoadAudioClip("click"));
}

TEST_F(AssetBundleTest, MissingFilesAndAssetsAreLoggedErrors) {
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "Data" / "nothing"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "nothing: No such file or directory"));
  std::ofstream(dir_ / "Data" / "junk") << "not a bundle";
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "Data" / "junk"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "not a bundle file"));

  auto bundle = AssetBundle::LoadFromFile(file);
  EXPECT_EQ(bundle->LoadSprite("nope"), nullptr);
  EXPECT_EQ(bundle->LoadPrefab("badge"), nullptr);  // a picture, not a prefab
  // The error gives the type asked for as well as the name, so a name that exists under another
  // type still counts as missing.
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "has no GameObject named badge"));
}

// Waits (up to 5 s) for a worker to have read `file` once more than `reads`.
bool ReadBy(const std::filesystem::path& file, int reads) {
  // 500 waits of 10 ms make up the 5 s. The count is looked at once more after the loop, so a read
  // that lands during the last wait still counts.
  for (int i = 0; i < 500 && AssetBundle::LoadCount(file) <= reads; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return AssetBundle::LoadCount(file) > reads;
}

// A bundle read ahead is taken whole by its next load, which reads nothing: here the file is
// gone by then. A fault found ahead is still the load's to report.
TEST_F(AssetBundleTest, ABundleReadAheadIsTakenByItsNextLoadOnly) {
  const std::filesystem::path missing = dir_ / "Data" / "nothing";
  const int reads = AssetBundle::LoadCount(file);
  AssetBundle::ReadAhead({file, missing});
  // Without this wait the file could be removed before the worker got to it, and the load below
  // would have nothing to take.
  ASSERT_TRUE(ReadBy(file, reads));
  std::filesystem::remove(file);
  // The fault of the missing path must not be logged here; it is expected further down, from that
  // path's own load. The text after << is evaluated only when the check fails, so front() is not
  // called on an empty list.
  EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;

  auto bundle = AssetBundle::LoadFromFile(file);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"badge", "click", "panel"}));
  ASSERT_TRUE(bundle->LoadSprite("badge"));
  EXPECT_EQ(bundle->LoadSprite("badge")->rect().width, 40);
  EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr) << "taken once; the next load reads the disk";
  EXPECT_EQ(AssetBundle::LoadFromFile(missing), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "nothing: No such file or directory"));
}

// With the file gone, a load could succeed only from what was read ahead, so null shows that it
// was dropped.
TEST_F(AssetBundleTest, ABundleReadAheadThatNoLoadTookIsForgotten) {
  const int reads = AssetBundle::LoadCount(file);
  AssetBundle::ReadAhead({file});
  ASSERT_TRUE(ReadBy(file, reads));
  std::filesystem::remove(file);
  AssetBundle::ForgetReadAhead();
  EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr);
}

TEST_F(AssetBundleTest, UnloadingWithObjectsDestroysWhatWasMadeFromIt) {
  auto bundle = AssetBundle::LoadFromFile(file);
  // These references turn false once their object is destroyed, which is how this test and the
  // next tell the two ways of unloading apart.
  Ref<GameObject> panel(bundle->LoadPrefab("panel")->Instantiate());
  Ref<Sprite> sprite(bundle->LoadSprite("badge"));
  bundle->Unload(true);
  Frames(1);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(sprite);
  // The bundle object outlives its unloading and answers null from then on.
  EXPECT_EQ(bundle->LoadSprite("badge"), nullptr);
}

TEST_F(AssetBundleTest, UnloadingWithoutObjectsLeavesThemAsTheyAre) {
  auto bundle = AssetBundle::LoadFromFile(file);
  Ref<GameObject> panel(bundle->LoadPrefab("panel")->Instantiate());
  Ref<Sprite> sprite(bundle->LoadSprite("badge"));
  bundle->Unload(false);
  // Dropping the bundle object as well shows that the panel, the sprite and the panel's sound do
  // not need it to stay alive.
  bundle.reset();
  Frames(1);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(sprite);
  EXPECT_TRUE(panel->GetComponent<AudioSource>()->clip);
}

TEST_F(AssetBundleTest, PackingIsRepeatableAndRefusesStrayFiles) {
  std::string error;
  // The same folder packed twice must give the same text, so nothing that differs between runs,
  // such as a time, may get into a bundle.
  auto a = PackBundle(dir_ / "src" / "panel", &error), b = PackBundle(dir_ / "src" / "panel", &error);
  EXPECT_EQ(a->dump(), b->dump());
  // A file the packer has no use for is an error that names it, not something left out in silence.
  std::ofstream(dir_ / "src" / "panel" / "notes.doc") << "x";
  EXPECT_FALSE(PackBundle(dir_ / "src" / "panel", &error));
  EXPECT_NE(error.find("notes.doc"), std::string::npos);
}

// Every shape fault is found at load, so nothing later throws halfway through a screen.
TEST_F(AssetBundleTest, AMalformedBundleIsRefusedNamingTheAssetAndTheField) {
  const Json good = Json::parse(std::ifstream(file));
  // The written return type matters: without it the lambda would return a copy, and the damage
  // done to it would be lost. The throw stops a case whose asset name does not exist from passing
  // as undamaged.
  auto assetNamed = [](Json& bundle, const char* name) -> Json& {
    for (Json& asset : bundle["assets"])
      if (asset["name"] == name) return asset;
    throw std::logic_error("no asset");
  };
  // Positions in the messages count from 1, so spoiling index 0 is reported as asset 1. In these
  // cases an asset that is no object, or whose name or data is of the wrong kind, is given by
  // position, and other faults by its name and type.
  const std::pair<std::function<void(Json&)>, std::string> cases[] = {
      {[](Json& b) { b["format"] = "1"; }, "not a bundle file of format 1"},
      {[](Json& b) { b["bundle"] = 7; }, "\"bundle\" must be a text"},
      {[](Json& b) { b["assets"] = Json::object(); }, "not a bundle file (no \"assets\" array)"},
      {[](Json& b) { b["assets"][0] = 3; }, "asset 1 is number, not an object"},
      {[&](Json& b) { assetNamed(b, "badge")["name"] = 5; }, "asset 1: \"name\" must be a text"},
      {[&](Json& b) { assetNamed(b, "panel").erase("prefab"); }, "asset \"panel\" (GameObject): no \"prefab\""},
      {[&](Json& b) { assetNamed(b, "panel")["prefab"]["children"][0]["active"] = "no"; },
       "asset \"panel\" (GameObject): object \"panel/Button\": \"active\" must be true or false"},
      {[&](Json& b) { assetNamed(b, "badge")["pivot"] = "middle"; }, "asset \"badge\" (Sprite): \"pivot\" must be"},
      {[&](Json& b) { assetNamed(b, "badge")["pixelsPerUnit"] = 0; }, "asset \"badge\" (Sprite): \"pixelsPerUnit\" must be a number above 0"},
      {[&](Json& b) { assetNamed(b, "click")["data"] = 12; }, "asset 2: \"data\" must be a text"},
      {[&](Json& b) { assetNamed(b, "click").erase("data"); }, "asset \"click\" (AudioClip): no \"data\""},
  };
  for (const auto& [damage, message] : cases) {
    Json bundle = good;
    damage(bundle);
    std::ofstream(dir_ / "Data" / "bad") << bundle.dump();
    // Cleared for each case, so a line left by an earlier one cannot satisfy the check.
    log_.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "Data" / "bad"), nullptr) << message;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot load asset bundle " + (dir_ / "Data" / "bad").string() + ": " +
                                                   message))
        << message << "\n" << (log_.Lines().empty() ? "" : log_.Lines().back().text);
  }
  // Properly closed brackets are valid JSON, so the refusal has to come from the limit on depth
  // and not from the syntax.
  std::ofstream(dir_ / "Data" / "bad") << std::string(5000, '[') << std::string(5000, ']');
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "Data" / "bad"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "nested deeper than"));
  // Prefab data from anywhere else is checked the same way before anything is made.
  EXPECT_EQ(InstantiatePrefab(world(), Json{{"name", "X"}, {"scale", "big"}}, nullptr, "test prefab"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "test prefab: object \"X\": \"scale\" must be"));
}

// A picture is decoded with its bundle, yet a damaged one is refused only when asked for: the
// bundle's other assets still load.
TEST_F(AssetBundleTest, ADamagedPictureIsRefusedWhenLoadedNotWithItsBundle) {
  const Json good = Json::parse(std::ifstream(file));
  // The data fails at two different stages: the first text cannot be decoded as base64, while the
  // second decodes well but holds a picture whose width is no number.
  const std::pair<std::string, std::string> cases[] = {
      {"not base64 ***", "picture badge is damaged"},
      {Base64Encode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1.2.3" height="20"/>)"), "width \"1.2.3\" is not a number"},
  };
  for (const auto& [data, message] : cases) {
    Json bundle = good;
    for (Json& asset : bundle["assets"])
      if (asset["name"] == "badge") asset["data"] = data;
    std::ofstream(dir_ / "Data" / "bad") << bundle.dump();
    log_.Clear();
    auto loaded = AssetBundle::LoadFromFile(dir_ / "Data" / "bad");
    ASSERT_TRUE(loaded) << message;
    EXPECT_TRUE(loaded->LoadPrefab("panel")) << message;
    EXPECT_EQ(loaded->LoadSprite("badge"), nullptr) << message;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, message)) << message;
    // A second request must not find something half made by the first.
    EXPECT_EQ(loaded->LoadSprite("badge"), nullptr) << "and again: " << message;
  }
}

// Root reads any file, so the load runs in a child that has become another user.
TEST_F(AssetBundleTest, ABundleThatMayNotBeReadSaysSoRatherThanMissing) {
  // Mode 0 takes reading away from the owner too, which leaves root as the exception the child has
  // to deal with.
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  // fork copies output that is still buffered, so it is flushed first; otherwise both processes
  // could write it.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  // The child leaves by _exit, so the fixture's clean-up and the test reporting do not run twice.
  // Its status tells what happened: 0 as expected, 2 the user could not be changed, 3 the bundle
  // loaded after all, 4 the message was not passed on whole.
  if (child == 0) {
    ::close(out[0]);
    // The group goes first, because a process that has given up root may no longer change it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    LogCapture log;
    const bool loaded = AssetBundle::LoadFromFile(file) != nullptr;
    const std::string text = log.Lines().empty() ? "" : log.Lines().back().text;
    const bool written = ::write(out[1], text.data(), text.size()) == ssize_t(text.size());
    ::_exit(loaded ? 3 : written ? 0 : 4);
  }
  ::close(out[1]);
  std::string said;
  char buffer[512];
  // read gives 0 once no write end is open, so the parent had to close its own before this loop or
  // it would wait for ever.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(file.c_str(), 0644);
  // Checked after the child is collected and the mode restored, because a failing ASSERT leaves
  // the test at once.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(said, "cannot load asset bundle: cannot open " + file.string() + ": Permission denied");
}

TEST(BuiltBundles, AreWrittenWithTheUsualModeNotForTheirOwnerOnly) {
  // umask can be read only by setting it, so it is set to 0 and put straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  int bundles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Data")) {
    struct stat info {};
    ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
    // With a mask of 022, for example, this is 0666 & ~022 = 0644.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << entry.path();
    ++bundles;
  }
  // An empty folder would go through the loop without a single check.
  EXPECT_GT(bundles, 0);
}

// One picture with a broken size fails alone: the others of its bundle still load.
TEST_F(AssetBundleTest, APictureWithABadSizeIsAnErrorOfThatPictureOnly) {
  const auto src = dir_ / "src" / "icons";
  std::filesystem::create_directories(src);
  std::ofstream(src / "good.svg") << kSvg;
  std::ofstream(src / "bad.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="." height="20"/>)";
  // These are digits only, but 100000 of them are far beyond the range of a double, which ends at
  // about 309.
  std::ofstream(src / "long.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << std::string(100000, '1')
                                  << R"(" height="20"/>)";
  std::string error;
  auto packed = PackBundle(src, &error);
  // Packing accepts the two broken pictures; their faults come out at loading.
  ASSERT_TRUE(packed) << error;
  std::ofstream(dir_ / "Data" / "icons") << packed->dump();
  auto bundle = AssetBundle::LoadFromFile(dir_ / "Data" / "icons");
  ASSERT_TRUE(bundle);
  const auto sprites = bundle->LoadAllSprites();
  // The broken pictures are left out of the list and do not stand in it as nulls.
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0]->name(), "good");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot read picture bad: width \".\" is not a number"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot read picture long: width"));
}
