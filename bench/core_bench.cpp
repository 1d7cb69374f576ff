// The frame loop's own cost: many busy components, and an idle second of headless play.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

class Busy : public Component {
 public:
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { ++frames; }
  int frames = 0, fixedSteps = 0;
};

// One frame of 0.02 s, so each frame holds exactly one fixed step.
void BM_FrameWith10000Components(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 10000; ++i) engine.world().CreateObject("busy")->AddComponent<Busy>();
  engine.Frame(0.02);
  for (auto _ : state) engine.Frame(0.02);
  state.SetLabel("10000 components, each one Update and one FixedUpdate per frame");
}
BENCHMARK(BM_FrameWith10000Components)->Unit(benchmark::kMillisecond);

void BM_IdleHeadlessSecond(benchmark::State& state) {
  Engine engine;
  engine.world().CreateObject("GameLoop");
  for (auto _ : state)
    for (int frame = 0; frame < 60; ++frame) engine.Frame(1.0 / 60.0);
  state.SetLabel("60 frames of 1/60 s");
}
BENCHMARK(BM_IdleHeadlessSecond)->Unit(benchmark::kMillisecond);

}  // namespace
