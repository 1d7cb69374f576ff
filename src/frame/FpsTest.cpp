#include "frame/FpsTest.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace Quorbit {

void FpsTest::Reflect(platform::ClassBuilder<FpsTest>& c) {
  c.Field("m_fps", &FpsTest::m_fps).Field("time", &FpsTest::time);
}

void FpsTest::Update() {
  // Real frame time: the rate shown is the screen's, whatever the game's time scale.
  const double frame = platform::Time::unscaledDeltaTime();
  time += static_cast<float>(frame);
  if (time < 1) return;
  time -= 1;
  platform::Text* label = m_fps.Get();
  if (!label || frame <= 0) return;
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f", 1 / frame);
  label->text = rate;
}

}  // namespace Quorbit
