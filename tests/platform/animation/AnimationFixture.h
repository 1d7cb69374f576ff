#pragma once
// An engine whose assets folder is the test's own, for clips, controllers and skeletons
// written by the test.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/EngineFixture.h"
#include "platform/files/Files.h"

namespace testing_support {

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() : previousAssets_(platform::Files::AssetsPath()) {
    platform::Files::SetAssetsPath(dir_);
    platform::AnimationClip::ClearCache();
    platform::AnimatorController::ClearCache();
  }
  ~AnimationTest() override { platform::Files::SetAssetsPath(previousAssets_); }

  // Writes assets/<folder>/<file>.
  void Asset(const std::string& folder, const std::string& file, const std::string& json) {
    std::filesystem::create_directories(dir_ / folder);
    std::ofstream(dir_ / folder / file) << json;
  }
  // Frames of `step` seconds until `seconds` have passed (eighths add up exactly).
  void Play(double seconds, double step = 0.125) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine().Frame(step);
  }

 private:
  std::filesystem::path previousAssets_;
};

}  // namespace testing_support
