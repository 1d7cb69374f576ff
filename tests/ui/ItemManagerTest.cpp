/*
 * Feeds skin tables to the item manager and checks what comes out. Init reads Resources/Skin.csv
 * into ItemLoad::Items as rows of three numbers, then builds ItemList by item id and adds the
 * starting items to ActItemList. The manager and the assets path are shared by the whole process,
 * so the fixture replaces both before a test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "ui/ItemLoad.h"
#include "ui/ItemManager.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using namespace Quorbit;
using TolvaneGame::Tools::Shop::ItemUnlockType;

namespace {

class SkinTable : public ::testing::Test {
 protected:
  // Process id and test name keep the folders of tests running side by side apart.
  void SetUp() override {
    previousAssets_ = platform::Files::AssetsPath();
    assets_ = fs::temp_directory_path() / ("vexo-skin-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(assets_ / "Resources");
    platform::Files::SetAssetsPath(assets_);
    // A fresh manager is needed because Init does its work just once on each.
    ItemManager::m_Instance() = ItemManager();
  }
  void TearDown() override {
    ItemManager::m_Instance() = ItemManager();
    platform::Files::SetAssetsPath(previousAssets_);
    fs::remove_all(assets_);
  }
  // Binary mode keeps \r\n as written on every platform. A second call replaces the earlier table,
  // and the file is closed when the statement ends.
  void Table(std::string_view text) { std::ofstream(assets_ / "Resources/Skin.csv", std::ios::binary) << text; }

  fs::path assets_, previousAssets_;
};

TEST_F(SkinTable, RowsBecomeItemsAndStartingItemsJoinTheLoadedListOnce) {
  Table("ItemID,Active,Login\r\n0,1,0\r\n\r\n5,0,1\r\n7,1,1\r\n");
  auto& items = ItemManager::m_Instance();
  // Item 7 is active but already listed, 5 is not active, and 0 is active and new, so only 0 is
  // added. Item 2 stays although the table has no such row.
  items.ActItemList = {7, 2};  // as the config file left it
  LogCapture log;
  items.Init();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(ItemLoad::Items.size(), 3u);
  EXPECT_EQ(ItemLoad::Items.at(1), (std::array<int, 3>{5, 0, 1}));
  EXPECT_EQ(items.ActItemList, (std::vector<int>{7, 2, 0}));
  ASSERT_EQ(items.ItemList.size(), 3u);
  EXPECT_EQ(items.ItemList.at(0).UnlockType(), ItemUnlockType::None);
  EXPECT_EQ(items.ItemList.at(5).UnlockType(), ItemUnlockType::Login);
  EXPECT_EQ(items.ItemList.at(7).ID(), 7);
  EXPECT_TRUE(items.m_IsInit);

  // Once per process: a later table changes nothing.
  Table("ItemID,Active,Login\n9,1,0\n");
  items.Init();
  EXPECT_EQ(items.ItemList.size(), 3u);
}

TEST_F(SkinTable, AHeaderAloneOrNoTableGivesNoItems) {
  Table("ItemID,Active,Login\n");
  ItemManager::m_Instance().Init();
  EXPECT_TRUE(ItemManager::m_Instance().ItemList.empty());

  fs::remove(assets_ / "Resources/Skin.csv");
  LogCapture log;
  // Calls the loader directly, since Init has already run on this manager and would not read
  // again.
  ItemLoad::LoadAwardCsv();
  EXPECT_TRUE(ItemLoad::Items.empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Skin"));
}

TEST_F(SkinTable, BadFieldsReadAsZeroShortRowsAndRepeatedIdsAreLogged) {
  // "x" and "yes" read as 0, the lone 6 is filled up with zeros, and the last row repeats id 4,
  // which leaves ids 0, 4 and 6.
  Table("ItemID,Active,Login\nx,1,0\n4,yes,1\n6\n4,0,0\n");
  LogCapture log;
  ItemManager::m_Instance().Init();
  EXPECT_EQ(ItemLoad::Items.at(0), (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(ItemLoad::Items.at(1), (std::array<int, 3>{4, 0, 1}));
  EXPECT_EQ(ItemLoad::Items.at(2), (std::array<int, 3>{6, 0, 0}));
  const auto& items = ItemManager::m_Instance().ItemList;
  EXPECT_EQ(items.size(), 3u);
  EXPECT_EQ(items.at(4).UnlockType(), ItemUnlockType::Login);  // the first row with id 4 wins
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Conversion errors:"));
  // Rows count from 0 after the header, so row 2 is the short one.
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Skin row 2"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "repeats item id 4"));
}

TEST_F(SkinTable, TheShippedTableLoadsCleanlyAndTheSkinInUseIsNamedByIndex) {
  // TearDown still restores the earlier path and deletes just the temporary folder.
  platform::Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
  LogCapture log;
  auto& items = ItemManager::m_Instance();
  items.Init();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(items.ItemList.empty());
  EXPECT_EQ(items.SkinName(), "skin-0");
  items.UseItemIndex = 2;
  EXPECT_EQ(items.SkinName(), "skin-2");
}

}  // namespace
