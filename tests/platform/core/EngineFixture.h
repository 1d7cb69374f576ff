/*
 * Gives each test an engine over an empty temporary folder, plus helpers to write scene files and
 * step frames of 1/60 s. Components report into one event list that outlives the engine, so
 * callbacks can be compared after their objects are destroyed.
 */
#pragma once
// A fresh engine per test with its own scenes folder, and a shared record of callbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace testing_support {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("vexo-core-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    platform::Log::SetEchoInfo(false);
    engine_ = std::make_unique<platform::Engine>(dir_);
    // The list is static and would otherwise still hold the previous test's events.
    Events().clear();
  }
  ~EngineTest() override {
    // The engine goes first, while its folder still exists.
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  void WriteScene(const std::string& name, const std::string& json) {
    std::ofstream(dir_ / (name + ".json")) << json;
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60.0);
  }
  platform::Engine& engine() { return *engine_; }
  platform::World& world() { return engine_->world(); }

  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> engine_;
  platform::LogCapture log_;
};

}  // namespace testing_support
