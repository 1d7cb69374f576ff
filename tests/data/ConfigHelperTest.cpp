/*
 * Exercises saving and loading the game's record as an XML file, together with its backup, the
 * copies set aside and the log lines that tell what happened. The stored values are spread over
 * GameData, AudioController, Shop and ItemManager, all reached through static accessors, so the
 * ConfigFile fixture gives each test fresh holders and a folder of its own. A test either sets the
 * holders and saves, or writes a file by hand and loads it, then looks at the holders, the folder
 * and the captured log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include <pugixml.hpp>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "platform/core/Engine.h"
#include "platform/driver/Trace.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "services/Shop.h"
#include "ui/ItemManager.h"

namespace fs = std::filesystem;
using platform::DateTime;
using platform::LogCapture;
using platform::LogLevel;
using namespace Quorbit;
using TolvaneGame::Tools::Shop::Shop;

namespace {

// The attribute names in the order a save must write them. Some differ from the field behind them:
// Coin goes with CoinCount and GradeOnClick with RateOnClick. XML names are case-sensitive, so
// BestScore and BESTSCORE are two separate attributes.
const char* const kAttributeOrder[] = {
    "Coin", "BestScore", "LevelBestScore", "LongLevelBestScore", "BestScore_new", "LastScore", "Sound",
    "IsShakeOn", "GameCount", "GradeOnClick", "FacebookOnClick", "IsNoADS", "UseItemIndex", "ActItemList",
    "LastLoginTime", "LastOpenAppTime", "LoginNumOfDay", "IsSetShake", "TodayFirstShowAds",
    "TodayFirstShouldAds", "TodayFirstOpenApp", "FirstOpenApp", "FirstPlayGame", "FirstEnd",
    "QuorbitPlayingCount", "KnifePlayingCount", "OpenAppCount", "FirstHitKnife", "KnifeFirstEnd",
    "PlanetQuorbitCount", "AXEBtnClick", "BRICKBtnClick", "Firstday_10Up", "BrickPlayTimes", "BESTSCORE",
    "LASTSCORE", "snakeUnlockStartTime", "SnakeUnlockedUIShowedTime", "SnakeUnlockedState", "lkjhgfdslkjhgfd",
    "opiuytrpoiuy", "qweqweqweqw", "ewqewqewqqw", "qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2",
    "qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3", "ShowedPanel"};

// A file that can't be read gives the text "(missing)", so a failed comparison shows the reason.
std::string Read(const fs::path& file) { return platform::Files::ReadAll(file).value_or("(missing)"); }

void Write(const fs::path& file, std::string_view text) {
  // An ofstream does not create folders; without this the write would fail silently.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A "Data" element holding `attributes`, as the game writes it.
std::string ConfigWith(std::string_view attributes) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Planet>\n  <Data " + std::string(attributes) + " />\n</Planet>\n";
}

// Every stored value away from its default, so a value that is lost or swapped shows.
void FillEveryStoredValue() {
  auto& d = GameData::Inst();
  // Each integer gets its own multiple of 11 (11, 22, 33 and so on), so two swapped fields can't
  // pass for each other.
  int next = 1;
  for (int* field : {&d.CoinCount, &d.BestScore, &d.LevelBestScore, &d.LongLevelBestScore, &d.BestScore_new,
                     &d.LastScore, &d.GameCount, &d.LoginNumOfDay, &d.QuorbitPlayingCount, &d.KnifePlayingCount,
                     &d.OpenAppCount, &d.PlanetQuorbitCount, &d.BrickPlayTimes, &d.BESTSCORE, &d.LASTSCORE,
                     &d.SnakeUnlockedUIShowedTime, &d.SnakeUnlockedState,
                     &d.lkjhgfdslkjhgfd, &d.opiuytrpoiuy, &d.qweqweqweqw, &d.ewqewqewqqw,
                     &d.qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2, &d.qwqwqwqwqwqwqwqwqweqeqweqweqweqwe3}) {
    *field = next++ * 11;
  }
  // Replaces the 44 the loop gave this fourth field, to show that a negative score keeps its sign.
  d.LongLevelBestScore = -5;
  d.snakeUnlockStartTime = 4'102'444'800;  // 2100: past 32 bits
  for (bool* flag : {&d.RateOnClick, &d.FacebookOnClick, &d.IsSetShake, &d.TodayFirstShowAds,
                     &d.TodayFirstShouldAds, &d.TodayFirstOpenApp, &d.FirstOpenApp, &d.FirstPlayGame, &d.FirstEnd,
                     &d.FirstHitKnife, &d.KnifeFirstEnd, &d.AXEBtnClick, &d.BRICKBtnClick, &d.Firstday_10Up,
                     &d.ShowedPanel}) {
    *flag = true;
  }
  // The two dates differ, so one stored under the other's name shows.
  d.LastLoginTime = DateTime(2023, 12, 31, 23, 59, 58);
  d.LastOpenAppTime = DateTime(2024, 3, 5, 14, 2, 7);
  // Both switches are on by default, so off is the value that proves they were stored.
  AudioController::Inst()->mIsAudioOn = false;
  AudioController::Inst()->mIsShakeOn = false;
  Shop::Inst()->IsNoAds(true);
  // Deliberately unsorted: the order of the list has to survive too.
  ItemManager::m_Instance().ActItemList = {0, 3, 2};
}

class ConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dataDir_ = fs::temp_directory_path() / ("vexo-config-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed before TearDown may have left files under the same name.
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    // This has to come before any save or load, because the paths of the record and its backup are
    // built from this folder.
    platform::Files::SetPersistentDataPath(dataDir_);
    // GameData and ItemManager outlive a single test, so the values of the one before would leak
    // into this one.
    GameData::Inst().Reset();
    ItemManager::m_Instance() = ItemManager();
    // The start object carries the other holders of saved switches.
    auto* start = engine_.world().CreateObject("GameLoop");
    start->AddComponent<AudioController>();
    start->AddComponent<Shop>();
  }
  void TearDown() override { fs::remove_all(dataDir_); }

  fs::path File() const { return ConfigHelper::GetConfigFilePath(); }
  fs::path Backup() const { return ConfigHelper::GetBackupFilePath(); }

  // Saves the current values and returns the file's text.
  std::string Saved() {
    ConfigHelper::SeveConfig();
    return Read(File());
  }

  fs::path dataDir_;
  // Owns the world that holds the start object. gtest builds a new fixture for each test, so the
  // components are new each time as well.
  platform::Engine engine_;
};

TEST_F(ConfigFile, LivesUnderResourcesDataInThePersistentFolder) {
  EXPECT_EQ(fs::path(ConfigHelper::GetConfigFileDirectory()), dataDir_ / "Resources/Data");
  EXPECT_EQ(File(), dataDir_ / "Resources/Data/Config.xml");
  EXPECT_EQ(Backup(), dataDir_ / "Resources/Data/Config.xml.bak");
  // A save goes to the folder in force, one set since the last save included.
  ConfigHelper::SeveConfig();
  platform::Files::SetPersistentDataPath(dataDir_ / "other");
  ConfigHelper::SeveConfig();
  EXPECT_TRUE(fs::exists(dataDir_ / "other/Resources/Data/Config.xml"));
}

// ReadAhead keeps what it read for the next load: the file changes from 5 to 6 afterwards and the
// load still gives 5. A save in between has to drop that reading, or the second load would bring
// back 5 in place of the saved 9.
TEST_F(ConfigFile, TheLoadTakesWhatWasReadAheadUnlessASaveCameBetween) {
  Write(File(), ConfigWith(R"(Coin="5")"));
  ConfigHelper::ReadAhead();
  Write(File(), ConfigWith(R"(Coin="6")"));  // behind its back: the reading was done
  ConfigHelper::LoadConfig();
  EXPECT_EQ(GameData::Inst().CoinCount, 5);

  Write(File(), ConfigWith(R"(Coin="5")"));
  ConfigHelper::ReadAhead();
  GameData::Inst().CoinCount = 9;
  ConfigHelper::SeveConfig();
  // Zeroed in memory, so the 9 below can only come from the file.
  GameData::Inst().CoinCount = 0;
  ConfigHelper::LoadConfig();
  EXPECT_EQ(GameData::Inst().CoinCount, 9) << "what was read before the save is stale";
}

TEST_F(ConfigFile, SaveWritesAll46AttributesInOrderAndRecordsTheSave) {
  fs::path traceFile = dataDir_ / "trace.jsonl";
  platform::TraceWriter trace;
  ASSERT_TRUE(trace.Open(traceFile, nullptr));
  // Installed around this one save only, and taken out again before the writer leaves scope.
  platform::Trace::Install(&trace);
  ConfigHelper::SeveConfig();  // the folder does not exist yet: the save makes it
  platform::Trace::Install(nullptr);
  // The trace is read back below while its writer is still open, so buffered lines must reach the
  // file first.
  trace.Flush();

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(File().c_str()));
  const pugi::xml_node data = document.child("Planet").child("Data");
  std::vector<std::string> names;
  for (const pugi::xml_attribute attribute : data.attributes()) names.emplace_back(attribute.name());
  // Comparing the whole lists checks the names, their order and their number at once.
  EXPECT_EQ(names, std::vector<std::string>(std::begin(kAttributeOrder), std::end(kAttributeOrder)));
  EXPECT_STREQ(data.attribute("Sound").value(), "True");
  EXPECT_STREQ(data.attribute("IsNoADS").value(), "False");
  EXPECT_STREQ(data.attribute("FirstEnd").value(), "False");
  // pugixml also gives "" for an attribute that does not exist; the list of names above is what
  // proves that this one was written.
  EXPECT_STREQ(data.attribute("ActItemList").value(), "");
  EXPECT_STREQ(data.attribute("LastOpenAppTime").value(), "01/01/0001 00:00:00");
  // The parser accepts a single JSON value and throws on anything after it, so this also shows
  // that one save leaves one record.
  const auto record = nlohmann::json::parse(Read(traceFile));
  EXPECT_EQ(record["kind"], "save");
  EXPECT_EQ(record["path"], File().string());
}

TEST_F(ConfigFile, EveryStoredValueSurvivesASaveAndALoad) {
  FillEveryStoredValue();
  const std::string first = Saved();
  // All the holders go back to their defaults before the load, so a value that is right afterwards
  // was read from the file.
  GameData::Inst().Reset();
  ItemManager::m_Instance() = ItemManager();
  AudioController::Inst()->mIsAudioOn = AudioController::Inst()->mIsShakeOn = true;
  Shop::Inst()->IsNoAds(false);

  LogCapture log;
  ConfigHelper::LoadConfig();
  // The reader must have no complaint about anything the writer produced.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(GameData::Inst().LongLevelBestScore, -5);
  EXPECT_EQ(GameData::Inst().snakeUnlockStartTime, 4'102'444'800);
  EXPECT_EQ(GameData::Inst().LastOpenAppTime, DateTime(2024, 3, 5, 14, 2, 7));
  EXPECT_FALSE(AudioController::Inst()->mIsShakeOn);
  EXPECT_TRUE(Shop::Inst()->IsNoAds());
  EXPECT_EQ(ItemManager::m_Instance().ActItemList, (std::vector<int>{0, 3, 2}));
  // Saving again and comparing the whole text covers the values that are not checked one by one
  // above.
  EXPECT_EQ(Saved(), first);
}

// Only LastOpenAppTime is rewritten. All three forms mean 14:02:07 on 5 March 2024, the moment
// FillEveryStoredValue set, so a save after the load must give back the first text byte for byte,
// with the date in the one written form.
TEST_F(ConfigFile, OldFilesInEveryDateFormLoadAndSaveWithTheirOtherValuesUnchanged) {
  FillEveryStoredValue();
  const std::string written = Saved();
  const std::regex lastOpen("LastOpenAppTime=\"[^\"]*\"");
  for (const char* form : {"03/05/2024 14:02:07", "3/5/2024 2:02:07 PM", "2024-03-05T14:02:07"}) {
    Write(File(), std::regex_replace(written, lastOpen, std::string("LastOpenAppTime=\"") + form + "\""));
    GameData::Inst().Reset();
    LogCapture log;
    ConfigHelper::LoadConfig();
    EXPECT_TRUE(log.Lines().empty()) << form;
    EXPECT_EQ(Saved(), written) << form;
  }
}

// One bad value costs only itself: the attributes before and after it still load, and the error
// quotes the text that could not be read.
TEST_F(ConfigFile, ABadDateKeepsItsDefaultWithAnErrorAndTheRestStillLoads) {
  Write(File(), ConfigWith(R"(Coin="4" LastLoginTime="31.12.2023 8 Uhr" LastOpenAppTime="03/05/2024 14:02:07")"));
  LogCapture log;
  ConfigHelper::LoadConfig();
  EXPECT_EQ(GameData::Inst().LastLoginTime, DateTime::MinValue);
  EXPECT_EQ(GameData::Inst().LastOpenAppTime, DateTime(2024, 3, 5, 14, 2, 7));
  EXPECT_EQ(GameData::Inst().CoinCount, 4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "31.12.2023 8 Uhr"));
}

// An attribute that is present but malformed overwrites its target with the fallback, while an
// absent one leaves the target alone. So BestScore="12a" gives 0, but GameCount, which the file
// lacks, stays at 9.
TEST_F(ConfigFile, MalformedValuesReadAsDefaultsAndOnlyPresentAttributesChangeTheirTargets) {
  GameData::Inst().GameCount = 9;
  ItemManager::m_Instance().UseItemIndex = 3;
  Write(File(), ConfigWith(R"(Coin=" 12 " BestScore="12a" LastScore="99999999999" GradeOnClick="true" )"
                           R"(FirstEnd="1" IsSetShake=" TRUE " Sound="off" UseItemIndex="5" ActItemList="")"));
  LogCapture log;
  ConfigHelper::LoadConfig();
  const auto& d = GameData::Inst();
  EXPECT_EQ(d.CoinCount, 12);
  EXPECT_EQ(d.BestScore, 0);
  EXPECT_EQ(d.LastScore, 0);
  EXPECT_TRUE(d.RateOnClick);
  EXPECT_FALSE(d.FirstEnd);
  EXPECT_TRUE(d.IsSetShake);
  // "off" is not the word true, so it reads as false. IsShakeOn is absent from the file and keeps
  // its value.
  EXPECT_FALSE(AudioController::Inst()->mIsAudioOn);
  EXPECT_TRUE(AudioController::Inst()->mIsShakeOn);
  EXPECT_EQ(d.GameCount, 9);
  // Memory held 3 and the file says 5, yet the load ends at 0.
  EXPECT_EQ(ItemManager::m_Instance().UseItemIndex, 0);
  EXPECT_TRUE(ItemManager::m_Instance().ActItemList.empty());
  // "12a" and the overflow; a bad flag is silent.
  int conversions = 0;
  // The bool counts as 1 for a matching line and 0 for others.
  for (const auto& line : log.Lines()) conversions += line.text.starts_with("Conversion errors:");
  EXPECT_EQ(conversions, 2);
}

TEST_F(ConfigFile, AnEmptySkinListSavedBeforeQuorbitRanLoadsEmptyWithoutALog) {
  GameData::Inst().CoinCount = 2;
  ConfigHelper::SeveConfig();
  // Set after the save, so the load has to replace what memory holds, not add to it.
  ItemManager::m_Instance().ActItemList = {7};
  LogCapture log;
  ConfigHelper::LoadConfig();
  EXPECT_TRUE(ItemManager::m_Instance().ActItemList.empty());
  EXPECT_TRUE(log.Lines().empty());
}

// The five counters stop at zero, even for -2147483648, the smallest int. LastScore is a score and
// loads as -4.
TEST_F(ConfigFile, NegativeCountersLoadAsZeroWithAnErrorWhileScoresKeepTheirSign) {
  Write(File(), ConfigWith(R"(GameCount="-3" OpenAppCount="-2147483648" PlanetQuorbitCount="-1" )"
                           R"(QuorbitPlayingCount="-9" SnakeUnlockedUIShowedTime="-1" LastScore="-4")"));
  LogCapture log;
  ConfigHelper::LoadConfig();
  const auto& d = GameData::Inst();
  for (int counter : {d.GameCount, d.OpenAppCount, d.PlanetQuorbitCount, d.QuorbitPlayingCount,
                      d.SnakeUnlockedUIShowedTime})
    EXPECT_EQ(counter, 0);
  EXPECT_EQ(d.LastScore, -4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GameCount"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OpenAppCount"));
}

// Files beside the record that hold what was set aside: everything but the record, its
// backup and the trace of a test.
std::vector<fs::path> SetAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The dot after "xml" leaves out the record itself, and the leading dot of a save's temporary
    // keeps that out as well.
    if (name.starts_with("Config.xml.") && name != "Config.xml.bak") found.push_back(entry.path());
  }
  return found;
}

// What a damaged or foreign file in the record's place is made of.
struct Damage {
  const char* name;
  std::string text;  // a folder when "folder", a file without permission when "locked"
};

// Two cases are marked by words: the text "folder" makes a folder with something inside, and the
// name "no permission" makes a file nobody but root can read.
void PutInPlace(const fs::path& file, const Damage& damage) {
  // remove_all, because a folder with content may stand there, which a plain remove refuses.
  fs::remove_all(file);
  if (damage.text == "folder") {
    fs::create_directories(file / "inside");
  } else {
    Write(file, damage.text);
    // The permissions go only after the writing, which needs them.
    if (std::string_view(damage.name) == "no permission") fs::permissions(file, fs::perms::none);
  }
}

// Must stay above kDamages: globals of one file are initialised in order, and the truncated case
// is cut from this text.
const std::string kGood = ConfigWith(R"(Coin="7" LastScore="3")");
// Several of these are well-formed XML. A wrong root, a root without Data and a Data without
// attributes must be refused just like text that is no XML at all.
const Damage kDamages[] = {
    {"empty", ""},
    {"truncated", kGood.substr(0, kGood.size() / 2)},
    {"not XML", "Coin=7\nLastScore=3\n"},
    {"bare root", "<Planet/>"},
    {"another root", R"(<Moon><Data Coin="7" /></Moon>)"},
    {"no Data", R"(<Planet><Stats Coin="7" /></Planet>)"},
    {"empty Data", "<Planet><Data /></Planet>"},
    {"Data as text", "<Planet>Data</Planet>"},
    {"a folder", "folder"},
    {"no permission", "locked"},
};

// Each case starts from an empty folder with a good backup (Coin 1) and a damaged record. The load
// must move the damaged file to another name with its content intact, name both paths in the
// error, and take the values from the backup.
TEST_F(ConfigFile, AFileThatIsNotARecordIsKeptAsideLoggedAndTheBackupLoads) {
  for (const Damage& damage : kDamages) {
    if (std::string_view(damage.name) == "no permission" && ::geteuid() == 0) continue;  // root reads anyway
    fs::remove_all(ConfigHelper::GetConfigFileDirectory());
    Write(Backup(), ConfigWith(R"(Coin="1" GameCount="5")"));
    PutInPlace(File(), damage);
    GameData::Inst().Reset();
    LogCapture log;
    ConfigHelper::LoadConfig();
    EXPECT_EQ(GameData::Inst().CoinCount, 1) << damage.name;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "using the backup")) << damage.name;

    const auto aside = SetAside(File().parent_path());
    ASSERT_EQ(aside.size(), 1u) << damage.name;
    // The record's place is left empty, so the next save does not meet the damaged file again.
    EXPECT_FALSE(fs::exists(File())) << damage.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string())) << damage.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string())) << damage.name;
    if (damage.text == "folder") {
      EXPECT_TRUE(log.Contains(LogLevel::Error, "is a folder")) << damage.name;
      EXPECT_TRUE(fs::is_directory(aside[0] / "inside")) << damage.name;
    } else {
      // The set-aside file may still lack read permission, so it is opened up before its text is
      // compared.
      fs::permissions(aside[0], fs::perms::owner_all);
      EXPECT_EQ(Read(aside[0]), damage.text) << damage.name;
    }

    // The next saves write a new file; the good copy is only ever replaced by a record.
    GameData::Inst().CoinCount = 3;
    // With no record in place there is nothing to back up: the file gets Coin 3 and the backup
    // keeps Coin 1.
    ConfigHelper::SeveConfig();
    EXPECT_NE(Read(File()).find("Coin=\"3\""), std::string::npos) << damage.name;
    EXPECT_NE(Read(Backup()).find("Coin=\"1\""), std::string::npos) << damage.name;
    // The same single file as after the load: saving neither adds one nor removes it.
    EXPECT_EQ(SetAside(File().parent_path()), aside) << damage.name;
  }
}

// Runs once with a broken record alone and once with a backup whose root is wrong. Neither can be
// loaded, and both texts must still be found afterwards under other names.
TEST_F(ConfigFile, WithoutAGoodBackupBothFilesAreKeptAndTheDefaultsLoad) {
  const std::string file = "<Planet><Data Coin=", backup = "<Moon Coin=\"4\"/>";
  for (bool withBackup : {false, true}) {
    fs::remove_all(ConfigHelper::GetConfigFileDirectory());
    Write(File(), file);
    if (withBackup) Write(Backup(), backup);
    GameData::Inst().Reset();
    LogCapture log;
    ConfigHelper::LoadConfig();
    EXPECT_EQ(GameData::Inst().CoinCount, 0);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "using the backup"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "defaults"));
    std::vector<std::string> kept;
    for (const fs::path& aside : SetAside(File().parent_path())) kept.push_back(Read(aside));
    // The order of a directory listing is unspecified, so the texts are sorted. "<M" comes before
    // "<P", which puts the backup first in the expected list.
    std::ranges::sort(kept);
    const std::vector<std::string> expected = withBackup ? std::vector<std::string>{backup, file} : std::vector<std::string>{file};
    EXPECT_EQ(kept, expected);

    ConfigHelper::SeveConfig();
    EXPECT_EQ(SetAside(File().parent_path()).size(), kept.size());
    // The bad backup was moved away by the load, and the save found no record to copy, so there is
    // no backup in either run.
    EXPECT_FALSE(fs::exists(Backup()));
  }
}

// A missing record is not treated as damage: the backup's Coin 1 is left unused, nothing is set
// aside, and the one log line is an Info.
TEST_F(ConfigFile, AMissingFileIsAFreshStartEvenWithABackupLeft) {
  Write(Backup(), ConfigWith(R"(Coin="1")"));
  LogCapture log;
  ConfigHelper::LoadConfig();
  EXPECT_EQ(GameData::Inst().CoinCount, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Could not find file"));
  EXPECT_TRUE(SetAside(File().parent_path()).empty());
}

// The second save copies the record with Coin 1 to the backup before writing Coin 2. When
// "<Planet/>" then stands in the record's place, the third save sets it aside with an error and
// leaves the backup at 1, since copying it would destroy the last good record.
TEST_F(ConfigFile, EachSaveBacksUpTheRecordItReplacesButNeverAForeignFile) {
  GameData::Inst().CoinCount = 1;
  ConfigHelper::SeveConfig();
  GameData::Inst().CoinCount = 2;
  ConfigHelper::SeveConfig();
  EXPECT_NE(Read(Backup()).find("Coin=\"1\""), std::string::npos);

  // Something else wrote the file while the game ran.
  Write(File(), "<Planet/>");
  GameData::Inst().CoinCount = 3;
  LogCapture log;
  ConfigHelper::SeveConfig();
  EXPECT_NE(Read(Backup()).find("Coin=\"1\""), std::string::npos);
  EXPECT_NE(Read(File()).find("Coin=\"3\""), std::string::npos);
  const auto aside = SetAside(File().parent_path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Read(aside[0]), "<Planet/>");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving Config:"));
}

TEST_F(ConfigFile, TemporariesOfKilledSavesAreRemovedAtStartAndNothingElse) {
  ConfigHelper::SeveConfig();
  const fs::path folder = File().parent_path();
  // A temporary's name is a dot, the name of its target, another dot and six letters or digits.
  const char* stale[] = {".Config.xml.Ab3xQ9", ".Config.xml.bak.0zZ9aa"};
  // Each of these breaks one part of the pattern: eight characters at the end, no leading dot,
  // another file's name, and a dash among the six.
  const char* others[] = {".Config.xml.toolong1", "Config.xml.Ab3xQ9", ".Other.xml.Ab3xQ9", ".Config.xml.Ab-xQ9"};
  for (const char* name : stale) Write(folder / name, "<Planet><Data Coin=\"");
  for (const char* name : others) Write(folder / name, "kept");
  LogCapture log;
  ConfigHelper::LoadConfig();
  for (const char* name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const char* name : others) EXPECT_EQ(Read(folder / name), "kept") << name;
  EXPECT_TRUE(log.Contains(LogLevel::Info, "removed 2"));
}

// ConfigText and LoadConfigText do the same conversion as a save and a load, but on a string. A
// refused text must leave the values as they were, which the last comparison shows.
TEST_F(ConfigFile, RecordTextRoundTripsWithoutFilesAndRefusesWhatIsNotARecord) {
  FillEveryStoredValue();
  const std::string text = ConfigHelper::ConfigText();
  GameData::Inst().Reset();
  ASSERT_TRUE(ConfigHelper::LoadConfigText(text));
  EXPECT_EQ(ConfigHelper::ConfigText(), text);
  std::string why;
  // Well-formed, but a Data element without attributes holds no record.
  EXPECT_FALSE(ConfigHelper::LoadConfigText("<Planet><Data /></Planet>", &why));
  EXPECT_NE(why.find("not a saved record"), std::string::npos);
  EXPECT_EQ(ConfigHelper::ConfigText(), text);
}

// The save fails with an error and the load after it with only an Info line. Neither may throw,
// touch the file in the way, or put a default over the 42 in memory.
TEST_F(ConfigFile, AnUnwritableFolderLogsTheFailureAndTheGameGoesOnInMemory) {
  // A plain file where the folder should be: no save can get through, not even as root.
  Write(dataDir_ / "Resources", "in the way");
  GameData::Inst().BestScore_new = 42;
  LogCapture log;
  ConfigHelper::SeveConfig();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving Config:"));
  EXPECT_EQ(GameData::Inst().BestScore_new, 42);
  EXPECT_EQ(Read(dataDir_ / "Resources"), "in the way");

  // Drops the save's error, so the last check sees only what the load logs.
  log.Clear();
  ConfigHelper::LoadConfig();
  EXPECT_EQ(GameData::Inst().BestScore_new, 42);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading Config:"));
}

}  // namespace
