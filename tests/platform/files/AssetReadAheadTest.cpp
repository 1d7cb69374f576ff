// Picture files read ahead on a worker for a scene's load: each is taken once, as it was
// read, and a reading asked for before a Forget keeps nothing.
#include "platform/files/AssetReadAhead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Reflection.h"
#include "platform/files/Files.h"

namespace fs = std::filesystem;
using platform::AssetReadAhead;
using platform::Files;

namespace {

class AssetReadAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vexo-ahead-" + std::to_string(::getpid()));
    before_ = Files::AssetsPath();
    Files::SetAssetsPath(dir_ / "assets");
    fs::create_directories(dir_ / "assets" / "Art");
    Write("assets/Art/a.svg", "<svg/>");
    Write("assets/Art/B.PNG", "png bytes");
    Write("outside.png", "not an asset");
  }
  void TearDown() override {
    AssetReadAhead::Forget();
    Files::SetAssetsPath(before_);
    fs::remove_all(dir_);
  }
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file, std::ios::binary) << text; }
  fs::path dir_, before_;
};

TEST_F(AssetReadAheadTest, AScenesPicturesAreReadAheadAndTakenOnceAsTheyWereRead) {
  const platform::Json scene = platform::Json::parse(R"({"objects": [{"name": "Art/not.svg.txt", "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "Art/a.svg", "frames": ["Art/B.PNG", "notes.txt", 3]}}]}]})");
  const std::vector<std::string> names = AssetReadAhead::PicturesNamedIn(scene);
  EXPECT_EQ(names, (std::vector<std::string>{"Art/a.svg", "Art/B.PNG"}));

  AssetReadAhead::Read(names, AssetReadAhead::Generation());
  Write("assets/Art/a.svg", "<svg>changed</svg>");
  EXPECT_EQ(AssetReadAhead::Take("Art/a.svg"), "<svg/>");
  EXPECT_EQ(AssetReadAhead::Take("Art/a.svg"), std::nullopt) << "taken once; the next load reads the disk";
  EXPECT_EQ(AssetReadAhead::Take("Art/B.PNG"), "png bytes");
}

TEST_F(AssetReadAheadTest, NothingIsKeptFromOutsideTheAssetsOrFromAReadingAForgetCameAfter) {
  const uint64_t since = AssetReadAhead::Generation();
  AssetReadAhead::Read({"Art/a.svg"}, since);
  AssetReadAhead::Forget();
  EXPECT_EQ(AssetReadAhead::Take("Art/a.svg"), std::nullopt);
  AssetReadAhead::Read({"Art/a.svg"}, since);  // a worker still reading for the scene before
  EXPECT_EQ(AssetReadAhead::Take("Art/a.svg"), std::nullopt);

  const std::vector<std::string> refused{"../outside.png", (dir_ / "outside.png").string(), "Art/missing.png"};
  AssetReadAhead::Read(refused, AssetReadAhead::Generation());
  for (const std::string& name : refused) EXPECT_EQ(AssetReadAhead::Take(name), std::nullopt) << name;
}

}  // namespace
