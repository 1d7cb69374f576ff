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
    Write("assets/Art/a.svg", R"(<svg width="40" height="20"/>)");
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
  const auto svg = AssetReadAhead::Take("Art/a.svg");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->bytes, R"(<svg width="40" height="20"/>)");
  // Its size is measured there too, as the sprite's load would.
  ASSERT_TRUE(svg->svgSize && svg->svgSize->size);
  EXPECT_EQ(svg->svgSize->size->width, 40);
  EXPECT_EQ(svg->svgSize->size->height, 20);
  EXPECT_FALSE(AssetReadAhead::Take("Art/a.svg")) << "taken once; the next load reads the disk";
  const auto png = AssetReadAhead::Take("Art/B.PNG");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->bytes, "png bytes");
  EXPECT_FALSE(png->svgSize);
}

// A data file comes parsed, and the pictures it names are read with it; one that does not
// parse is left for its load to report.
TEST_F(AssetReadAheadTest, ADataFileIsReadParsedWithThePicturesItNames) {
  Write("assets/Art/s.skel.json", R"({"slots": [{"sprite": "Art/B.PNG"}]})");
  Write("assets/Art/bad.json", "{oops");
  AssetReadAhead::Read({"Art/s.skel.json", "Art/bad.json"}, AssetReadAhead::Generation());
  const auto data = AssetReadAhead::Take("Art/s.skel.json");
  ASSERT_TRUE(data && data->json);
  EXPECT_EQ((*data->json)["slots"][0]["sprite"], "Art/B.PNG");
  EXPECT_TRUE(AssetReadAhead::Take("Art/B.PNG"));
  EXPECT_FALSE(AssetReadAhead::Take("Art/bad.json"));
}

TEST_F(AssetReadAheadTest, NothingIsKeptFromOutsideTheAssetsOrFromAReadingAForgetCameAfter) {
  const uint64_t since = AssetReadAhead::Generation();
  AssetReadAhead::Read({"Art/a.svg"}, since);
  AssetReadAhead::Forget();
  EXPECT_FALSE(AssetReadAhead::Take("Art/a.svg"));
  AssetReadAhead::Read({"Art/a.svg"}, since);  // a worker still reading for the scene before
  EXPECT_FALSE(AssetReadAhead::Take("Art/a.svg"));

  const std::vector<std::string> refused{"../outside.png", (dir_ / "outside.png").string(), "Art/missing.png"};
  AssetReadAhead::Read(refused, AssetReadAhead::Generation());
  for (const std::string& name : refused) EXPECT_FALSE(AssetReadAhead::Take(name)) << name;
}

}  // namespace
