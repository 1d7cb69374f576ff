#pragma once
// The knife game's parameter store over the shipped stage table, a fresh record in a
// folder of its own, and a seeded engine random.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameData.h"
#include "knife/ParamManager.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"

namespace knife_test {

class KnifeTableTest : public ::testing::Test {
 protected:
  KnifeTableTest() {
    platform::Log::SetEchoInfo(false);
    data_ = std::filesystem::temp_directory_path() / ("vexo-knife-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    previousData_ = platform::Files::PersistentDataPath();
    previousAssets_ = platform::Files::AssetsPath();
    platform::Files::SetPersistentDataPath(data_);
    platform::Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
    Quorbit::GameData::Inst().Reset();
    platform::Random::Global().Seed(11);
    Knife::ParamManager& p = params();
    p.ReadKnifeLevel();
    p.BossRemoveIndexs102(0);
    p.BossRemoveIndexs103(0);
    p.KnifeStage = p.KnifeScore = 0;
    p.NowLevelData(nullptr);
    log_.Clear();
  }
  ~KnifeTableTest() override {
    platform::Files::SetPersistentDataPath(previousData_);
    platform::Files::SetAssetsPath(previousAssets_);
    std::filesystem::remove_all(data_);
  }
  static Knife::ParamManager& params() { return Knife::ParamManager::GetInstance(); }
  // The record a stage index draws.
  static Knife::LevelData& Draw(int stage) {
    params().KnifeStage = stage;
    params().NowLevelData(nullptr);
    return params().NowLevelData();
  }

  std::filesystem::path data_, previousData_, previousAssets_;
  platform::LogCapture log_;
};

}  // namespace knife_test
