/*
 * Sets up and clears the state that bridge tests share across the process: the data path, the
 * plug-in settings, the waiting native messages, the installed Java classes and the inbox. A test
 * calls static methods through `plugin` and steps the engine with Frames or Run. Replies then
 * reach the Receiver on the object "Shop", which puts them in the inbox for comparison.
 */
#pragma once
// A fresh engine, data folder, settings and desktop plug-in per test, and a receiver object
// that writes down every message it gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginCatalogue.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace bridge_test {

using Received = std::vector<std::pair<std::string, std::string>>;

// One list for the whole process, in order of arrival. It outlives the fixture, which is why the
// constructor empties it.
inline Received& Inbox() {
  static Received got;
  return got;
}

class Receiver : public platform::Component {
 public:
  void OnA(std::string payload) { Inbox().emplace_back("OnA", std::move(payload)); }
  void OnB(std::string payload) { Inbox().emplace_back("OnB", std::move(payload)); }
  void Boom(std::string) { throw std::runtime_error("handler broke"); }
  // Subscriptions give their handler as text, so these names must match what the tests pass to
  // Subscribe.
  static void Reflect(platform::ClassBuilder<Receiver>& c) {
    c.Method("OnA", &Receiver::OnA).Method("OnB", &Receiver::OnB).Method("Boom", &Receiver::Boom);
  }
};

class BridgeTest : public ::testing::Test {
 protected:
  explicit BridgeTest(bool windowed = false) {
    // The process id and the test name keep runs side by side out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("vexo-bridge-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    platform::Files::SetPersistentDataPath(dir_);
    platform::Log::SetEchoInfo(false);
    platform::PluginSettings::Instance().Clear();
    platform::NativeMessages::Clear();
    auto made = std::make_unique<platform::DesktopPlugin>(windowed);
    // Taken before ownership moves away. It goes on pointing at this plug-in even after a test
    // installs another.
    plugin_ = made.get();
    platform::AndroidClasses::Install(std::move(made));
    engine_ = std::make_unique<platform::Engine>(dir_);
    engine_->System<platform::BridgeSystem>();
    engine_->world().CreateObject("Shop")->AddComponent<Receiver>();
    Inbox().clear();
  }
  ~BridgeTest() override {
    // The engine goes first, while the plug-in and the settings it works with are still there.
    engine_.reset();
    platform::AndroidClasses::Install(nullptr);
    platform::NativeMessages::Clear();
    platform::PluginSettings::Instance().Clear();
    std::filesystem::remove_all(dir_);
  }

  static void Set(const std::string& key, const std::string& value) {
    platform::PluginSettings::Instance().Set(key, value);
  }
  // Game time moves in fixed steps, whatever the real clock does: 60 frames are one second, and
  // Run(1.1) is 66 frames.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60.0);
  }
  // Runs frames for about `seconds` of game time.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  platform::JavaClass plugin{std::string(platform::kAdPluginClass)};
  void Subscribe(int id, const std::string& method) { plugin.CallStatic("subscribeHostCallBackFunctions", {id, std::string("Shop"), method}); }

  std::filesystem::path dir_;
  platform::DesktopPlugin* plugin_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace bridge_test
