#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

// Step boundaries land on exact multiples of 0.02 only up to rounding; without the slack a
// step due at 0.1 s could slip to the next frame.
constexpr double kStepSlack = 1e-9;

void FrameClock::BeginFrame(double unscaledDelta) {
  ++frameCount_;
  unscaledDeltaTime_ = std::max(0.0, unscaledDelta);
  unscaledTime_ += unscaledDeltaTime_;
  deltaTime_ = std::min(unscaledDeltaTime_, kMaximumDeltaTime) * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool FrameClock::BeginFixedStep() {
  if (accumulator_ + kStepSlack < fixedDeltaTime_) return false;
  accumulator_ -= fixedDeltaTime_;
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

static const FrameClock& Current() { return Engine::Current().clock(); }

double Time::deltaTime() { return Current().deltaTime(); }
double Time::unscaledDeltaTime() { return Current().unscaledDeltaTime(); }
double Time::fixedDeltaTime() { return Current().fixedDeltaTime(); }
double Time::time() { return Current().time(); }
double Time::unscaledTime() { return Current().unscaledTime(); }
double Time::timeScale() { return Current().timeScale(); }
void Time::timeScale(double scale) { Engine::Current().clock().timeScale(scale); }
int64_t Time::frameCount() { return Current().frameCount(); }
const FrameClock& Time::Clock() { return Current(); }

}  // namespace platform
