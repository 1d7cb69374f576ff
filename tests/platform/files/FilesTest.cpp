/*
 * Checks how files are read whole and moved aside, against real files on disk. Each test works in
 * a temporary folder of its own, made before it and removed after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"

namespace fs = std::filesystem;
using platform::Files;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep apart tests that run at the same time.
    dir_ = fs::temp_directory_path() / ("vexo-files-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from a run that ended early would shift the numbered names expected below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  fs::path dir_;
};

TEST_F(FilesTest, ReadingSaysWhyItFailed) {
  fs::create_directories(dir_ / "folder");
  const std::pair<const char*, const char*> cases[] = {{"missing", "No such file"}, {"folder", "is a folder"}};
  for (const auto& [name, why] : cases) {
    std::string error;
    EXPECT_EQ(Files::ReadAll(dir_ / name, &error), std::nullopt) << name;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    EXPECT_NE(error.find((dir_ / name).string()), std::string::npos) << error;
  }
  // An empty file reads as an empty string, which is not the nullopt of a failure.
  Write(dir_ / "empty", "");
  EXPECT_EQ(Files::ReadAll(dir_ / "empty"), "");
}

TEST_F(FilesTest, MovingAsideNeverReplacesAnEarlierOne) {
  for (const char* text : {"first", "second", "third"}) {
    Write(dir_ / "f.xml", text);
    std::string error;
    // The stamp stays the same, so the second and third moves find the name taken and get -2 and
    // -3.
    ASSERT_TRUE(Files::MoveAside(dir_ / "f.xml", "20260501-100000", &error)) << error;
  }
  EXPECT_EQ(Files::ReadAll(dir_ / "f.xml.20260501-100000"), "first");
  EXPECT_EQ(Files::ReadAll(dir_ / "f.xml.20260501-100000-2"), "second");
  EXPECT_EQ(Files::ReadAll(dir_ / "f.xml.20260501-100000-3"), "third");
  EXPECT_FALSE(fs::exists(dir_ / "f.xml"));

  std::string error;
  EXPECT_FALSE(Files::MoveAside(dir_ / "gone.xml", "x", &error));
  EXPECT_NE(error.find("gone.xml"), std::string::npos);
}

}  // namespace
