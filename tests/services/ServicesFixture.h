#pragma once
// An engine, an empty data folder and a recording plug-in for each services test, with the
// shop's run-time state back to a fresh start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "data/GameData.h"
#include "frame/CoroutineManeged.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "RecordingPlugin.h"
#include "services/BigAdController.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"

namespace services_test {

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    static int made = 0;
    dir = std::filesystem::temp_directory_path() /
          ("vexo-services-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(dir);
    previousData = platform::Files::PersistentDataPath();
    platform::Files::SetPersistentDataPath(dir);
    engine = std::make_unique<platform::Engine>(dir);
    engine->System<platform::BridgeSystem>();
    Quorbit::GameData::Inst().Reset();
    TolvaneGame::Tools::Shop::Shop::canShowAd = false;
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().Clear();
    BigAdController::Inst() = BigAdController();
  }
  ~ServicesFixture() override {
    engine.reset();
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().Clear();
    platform::Files::SetPersistentDataPath(previousData);
    std::filesystem::remove_all(dir);
  }

  // The persistent object as the start scene has it: delayed calls, then the shop.
  TolvaneGame::Tools::Shop::Shop& MakeShop(bool ownsNoAds = false) {
    platform::GameObject* object = engine->world().CreateObject("Shop");
    object->AddComponent<Quorbit::CoroutineManeged>();
    auto* shop = object->AddComponent<TolvaneGame::Tools::Shop::Shop>();
    shop->IsNoAds(ownsNoAds);  // as the config load does before the first frame
    return *shop;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(1.0 / 60);
  }

  std::filesystem::path dir, previousData;
  PluginScope scope;
  RecordingPlugin& plugin = *scope.plugin;
  std::unique_ptr<platform::Engine> engine;
  platform::LogCapture log;
};

}  // namespace services_test
