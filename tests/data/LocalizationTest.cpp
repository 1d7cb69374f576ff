/*
 * Checks the lookup of display texts by key in an XML table. Localization keeps the table it has
 * read in static containers, so a test has to empty them whenever it changes the file or the
 * language. The TextTable tests do so against small tables in a folder of their own, while the
 * last test reads the shipped table in one language after another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/Localization.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using Quorbit::Localization;

namespace {

class TextTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The assets path is shared by the whole process, so TearDown puts the old one back for later
    // tests.
    previousAssets_ = platform::Files::AssetsPath();
    assets_ = fs::temp_directory_path() / ("vexo-text-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(assets_ / "Resources");
    platform::Files::SetAssetsPath(assets_);
    Forget();
  }
  void TearDown() override {
    Forget();
    platform::Files::SetAssetsPath(previousAssets_);
    fs::remove_all(assets_);
  }

  // With both containers empty, the next GetText reads the file again.
  static void Forget() {
    Localization::content.clear();
    Localization::defaultContent.clear();
  }
  void Table(std::string_view entries) {
    // Opening the stream truncates the file, so each call replaces the whole table.
    std::ofstream(assets_ / "Resources/LocalizationText.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Localization><Texts>" << entries << "</Texts></Localization>";
  }

  fs::path assets_, previousAssets_;
};

TEST_F(TextTable, LooksUpEnglishAndNamesDuplicateAndMissingKeys) {
  Table(R"(<TextKey name="Hello"><FR>Bonjour</FR><EN>Hello</EN></TextKey>
           <TextKey name="Blank"><EN></EN></TextKey>
           <TextKey name="Twice"><EN>one</EN></TextKey>
           <TextKey name="Twice"><EN>two</EN></TextKey>
           <TextKey name="Twice"><EN>three</EN></TextKey>
           <TextKey name="FrenchOnly"><FR>Seulement</FR></TextKey>
           <Note name="Ignored"><EN>not an entry</EN></Note>)");
  // Blank exists with an empty text, which is not the same as missing. A repeated key gives a
  // message in place of any of its values, and a French text does not stand in for the English
  // one.
  const std::pair<const char*, std::string> cases[] = {
      {"Hello", "Hello"},
      {"Blank", ""},
      {"Twice", "Twice has been found multiple times in the XML allowed only once!"},
      {"FrenchOnly", "FrenchOnly No Text defined"},
      {"Ignored", "Ignored No Text defined"},
      {"Nowhere", "Nowhere No Text defined"},
  };
  LogCapture log;
  for (const auto& [key, text] : cases) EXPECT_EQ(Localization::GetText(key), text) << key;
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextTable, AnUnreadableTableIsLoggedAndEveryKeyReadsAsMissing) {
  // The first text never closes its TextKey; the second is an empty file.
  for (std::string_view broken : {"<TextKey name=\"Hello\"><EN>Hello</EN>", ""}) {
    std::ofstream(assets_ / "Resources/LocalizationText.xml") << broken;
    Forget();
    LogCapture log;
    EXPECT_EQ(Localization::GetText("Hello"), "Hello No Text defined");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalizationText"));
  }
  fs::remove(assets_ / "Resources/LocalizationText.xml");
  LogCapture log;
  EXPECT_EQ(Localization::GetText("Hello"), "Hello No Text defined");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalizationText"));
}

// There is no Forget between the lookups: a table without entries does not count as loaded.
TEST_F(TextTable, AnEmptyTableIsReadAgainAtTheNextLookup) {
  Table("");
  EXPECT_EQ(Localization::GetText("Hello"), "Hello No Text defined");
  Table(R"(<TextKey name="Hello"><EN>Hello</EN></TextKey>)");
  EXPECT_EQ(Localization::GetText("Hello"), "Hello");
}

TEST(ShippedTextTable, TheShareTextHasTheScorePlaceholderInEveryLanguage) {
  const fs::path previous = platform::Files::AssetsPath();
  platform::Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
  // A copy, so the assignments in the loop leave it alone.
  const std::string saved = Localization::language;
  for (const char* code : {Localization::LANGUAGE_ENGLISH, Localization::LANGUAGE_SIMPLIFIED_CHINESE,
                           Localization::LANGUAGE_JAPANESE, Localization::LANGUAGE_FRENCH,
                           Localization::LANGUAGE_GERMAN, Localization::LANGUAGE_ITALY, Localization::LANGUAGE_KOREA,
                           Localization::LANGUAGE_RUSSIA, Localization::LANGUAGE_SPANISH}) {
    Localization::language = code;
    // Otherwise the lookup would answer from the language before.
    Localization::content.clear();
    const std::string text = Localization::GetText("Text_Start_Share");
    // A missing key fails here too, as its "No Text defined" message has no "**".
    EXPECT_NE(text.find("**"), std::string::npos) << code << ": " << text;
  }
  Localization::language = saved;
  Localization::content.clear();
  Localization::defaultContent.clear();
  platform::Files::SetAssetsPath(previous);
}

}  // namespace
