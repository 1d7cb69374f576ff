#pragma once
// An engine stepped in frames of chosen lengths, and a float to tween.
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace testing_support {

class TweenTest : public EngineTest {
 protected:
  // Frames of `step` seconds until `seconds` have passed (quarters add up exactly).
  void Play(double seconds, double step = 0.25) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine().Frame(step);
  }
  int Playing() { return engine().System<platform::TweenSystem>().Count(); }
  platform::Tween& Number(float end, double duration) {
    return platform::Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }

  float value = 0;
  std::vector<std::string> log;
};

}  // namespace testing_support
