#pragma once
// The frame clock and the static Time facade game code reads.
#include <cstdint>

namespace platform {

// The fixed step: physics and every per-step constant of the games are tuned for 0.02 s.
inline constexpr double kFixedDeltaTime = 0.02;
// A long stall (a debugger, a slow disk) would otherwise be paid back as a burst of fixed
// steps; at most this much game time passes in one frame.
inline constexpr double kMaximumDeltaTime = 1.0 / 3.0;

class FrameClock {
 public:
  // Starts a frame of `unscaledDelta` real seconds.
  void BeginFrame(double unscaledDelta);
  // Takes one fixed step from the accumulator when a whole one is due.
  bool BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

  double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double frameTime() const { return time_; }  // scaled time of the frame, even inside a step
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeScale() const { return timeScale_; }
  void timeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  double deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double fixedDeltaTime_ = kFixedDeltaTime;
  double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
  double accumulator_ = 0;
  double timeScale_ = 1;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

// Game code's view of the running engine's clock.
struct Time {
  static double deltaTime();
  static double unscaledDeltaTime();
  static double fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static double timeScale();
  static void timeScale(double scale);
  static int64_t frameCount();
  static const FrameClock& Clock();
};

}  // namespace platform
