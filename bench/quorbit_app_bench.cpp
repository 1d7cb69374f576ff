// The shipped Quorbit scene, booted as the binary boots it, with the UI event system and the
// pointer resting over the playing screen: a play frame, the end screen's opening and the
// switch from home into Quorbit. Game logic only; nothing is drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "QuorbitApp.h"

namespace {

// The strike area of the playing screen, where a player's finger rests between taps.
constexpr float kRestX = 540, kRestY = 500;

// Every frame of steady play: the bar swinging, a strike at the top cracking the planet, the
// debris flying and the next planet rising; a fresh game every twenty planets.
void BM_QuorbitPlayFrame(benchmark::State& state) {
  bench::QuorbitApp app;
  app.EnterQuorbit();
  app.RestPointerAt(kRestX, kRestY);  // the finger comes down on the playing screen and stays
  std::vector<double> frames;
  int waveFrames = 0;
  for (auto _ : state) {
    const double took = app.TimedFrame();
    state.SetIterationTime(took);
    frames.push_back(took);
    auto* game = bench::QuorbitApp::Game();
    if (game->PlayingState != Quorbit::PlayingState::WAVE || ++waveFrames < 30) continue;
    waveFrames = 0;
    if (game->LevelNum < 20) {
      bench::QuorbitApp::Strike(0.95f);
      continue;
    }
    state.PauseTiming();
    bench::QuorbitApp::Fail(game->LevelNum);
    app.Until([] { return bench::QuorbitApp::Shown("EndUI"); }, 3);
    bench::QuorbitApp::TapPanel("EndUI", "Restart");
    app.WaitForStrike();
    state.ResumeTiming();
  }
  bench::ReportPercentiles(state, frames);
  state.counters["pointer_over_ui"] = bench::QuorbitApp::PointerOverUi();
  state.SetLabel("real scene, event system, pointer resting on the playing screen");
}
BENCHMARK(BM_QuorbitPlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The frame in which a failed strike's end sequence opens the end screen (its show, the
// record's save, the analytics), then a restart; the first opening builds the panel.
void BM_QuorbitEndScreenOpening(benchmark::State& state) {
  bench::QuorbitApp app;
  app.EnterQuorbit();
  app.RestPointerAt(kRestX, kRestY);  // the finger comes down on the playing screen and stays
  std::vector<double> openings;
  for (auto _ : state) {
    bench::QuorbitApp::Fail(3);
    double took = 0;
    for (int i = 0; i < 180 && !bench::QuorbitApp::Shown("EndUI"); ++i) took = app.TimedFrame();
    state.SetIterationTime(took);
    openings.push_back(took);
    bench::QuorbitApp::TapPanel("EndUI", "Restart");
    app.WaitForStrike();
  }
  bench::ReportPercentiles(state, openings);
  state.counters["first_us"] = openings.empty() ? 0 : 1e6 * openings.front();
}
BENCHMARK(BM_QuorbitEndScreenOpening)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60);

// From the home screen's Quorbit entry to the frame the first planet stands at the player:
// the scene load, its objects' start, the bundles, the playing screen's opening.
void BM_SceneSwitchIntoQuorbit(benchmark::State& state) {
  bench::QuorbitApp app;
  app.RestPointerAt(kRestX, kRestY);
  std::vector<double> longest;
  for (auto _ : state) {
    app.SwitchTo(std::make_unique<Quorbit::VexoQuorbitState>(app.Controller()));
    double total = 0, worst = 0;
    for (int i = 0; i < 600; ++i) {
      const double took = app.TimedFrame();
      total += took;
      worst = std::max(worst, took);
      auto* game = bench::QuorbitApp::Game();
      if (game && game->PlayingState == Quorbit::PlayingState::WAVE) break;
    }
    state.SetIterationTime(total);
    longest.push_back(worst);
    state.PauseTiming();
    app.SwitchTo(std::make_unique<Quorbit::HomeState>(app.Controller()));
    app.Until([] { return bench::QuorbitApp::Game() == nullptr; }, 5);
    app.Seconds(0.5);
    state.ResumeTiming();
  }
  bench::ReportPercentiles(state, longest);
  state.SetLabel("p50/p99/max: the longest single frame of a switch");
}
BENCHMARK(BM_SceneSwitchIntoQuorbit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
