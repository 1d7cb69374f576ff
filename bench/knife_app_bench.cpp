// The shipped knife scene, booted from home as the binary does: the busiest frames of a run
// (a boss disk full of knives bursting with the chips of every hit still flying) and the
// switch from home into the knife game, its three bundles loaded. Game logic only; nothing
// is drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "QuorbitApp.h"
#include "knife/GameController.h"
#include "knife/ParamManager.h"
#include "knife/UIController.h"

namespace {

Quorbit::KnifeState* Knife() {
  Quorbit::SceneStateController* c = Quorbit::GameLoop::mSceneController();
  return c ? dynamic_cast<Quorbit::KnifeState*>(c->GetState()) : nullptr;
}
Knife::GameController* Game() {
  Quorbit::KnifeState* s = Knife();
  return s ? s->mGameController.get() : nullptr;
}

void EnterKnife(bench::QuorbitApp& app) {
  Quorbit::SceneStateController* c = Quorbit::GameLoop::mSceneController();
  app.SwitchTo(std::make_unique<Quorbit::KnifeState>(*c));
  app.Until([] { return Game() != nullptr; }, 5);
}

// Times every frame of repeated cycles of `period` frames; `setup` runs untimed before each
// cycle. Reports the frames' percentiles.
template <typename Setup>
void TimeCycles(benchmark::State& state, bench::QuorbitApp& app, int period, Setup setup) {
  std::vector<double> frames;
  int frame = 0;
  for (auto _ : state) {
    if (frame == 0) {
      state.PauseTiming();
      setup(frames.size());
      state.ResumeTiming();
    }
    const double took = app.TimedFrame();
    state.SetIterationTime(took);
    frames.push_back(took);
    frame = (frame + 1) % period;
  }
  bench::ReportPercentiles(state, frames);
}

// A boss stage whose disk holds a knife at each of its 36 positions and a dozen chip bursts
// in the air, cleared: every knife falls away spinning while the boss burst plays; the
// frames from the burst until the next stage has started.
void BM_KnifeBossBurstFrames(benchmark::State& state) {
  bench::QuorbitApp app;
  EnterKnife(app);
  Knife::ParamManager& params = Knife::ParamManager::GetInstance();
  // 150 frames, 2.5 s: the burst, the defeat panel and the next stage's start.
  TimeCycles(state, app, 150, [&](size_t) {
    Knife::GameController* game = Game();
    params.NowLevelData(nullptr);
    params.KnifeStage = 4;
    game->mIsGameOver = false;
    game->Reset();
    app.Until([game] { return game->mCanShoot; }, 3);
    for (int p = 0; p < 36; ++p) game->CreateTargetKnife(p);
    for (int k = 0; k < 12; ++k) game->ShowEffectMuxie();
    game->BeforeNextLevel();
  });
  state.SetLabel("boss disk of 36 knives bursting, 12 chip bursts flying");
}
BENCHMARK(BM_KnifeBossBurstFrames)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A run ends and the end panel opens: the frames from the failure's end until the panel has
// played its entry (the record saved, the score and best shown, the advert decided), then a
// restart closes it again.
void BM_KnifeEndPanelOpen(benchmark::State& state) {
  bench::QuorbitApp app;
  EnterKnife(app);
  Knife::ParamManager& params = Knife::ParamManager::GetInstance();
  // 30 frames, 0.5 s: the panel's first step, its entry and its sound.
  TimeCycles(state, app, 30, [&](size_t timed) {
    Knife::GameController* game = Game();
    game->Replay();
    app.Until([game] { return game->mCanShoot; }, 3);
    params.KnifeScore = 10 + static_cast<int>(timed % 7);
    game->GameOver();
  });
  state.SetLabel("a run's end opening the end panel");
}
BENCHMARK(BM_KnifeEndPanelOpen)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// From home into the knife game: the frames from the switch until the knife state has
// started (scene load, the three bundles, the disk, the knives and the panels), then home.
void BM_KnifeEnter(benchmark::State& state) {
  bench::QuorbitApp app;
  Quorbit::SceneStateController* c = Quorbit::GameLoop::mSceneController();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    EnterKnife(app);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    app.SwitchTo(std::make_unique<Quorbit::HomeState>(*c));
    app.Until([] { return Quorbit::StartSceneMono::Inst() != nullptr && Game() == nullptr; }, 5);
    app.Until([] { return false; }, 0.5);
    state.ResumeTiming();
  }
  state.SetLabel("home to the knife game's first step, bundles included");
}
BENCHMARK(BM_KnifeEnter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
