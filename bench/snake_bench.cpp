// The shipped snake scene with a snake of 100 balls climbing through its generated field: one
// frame of game logic (movement, trail, physics, generators, every block, food and bar), and
// a whole frame drawn off-screen at the phone's 540 x 960. The snake is kept shielded so it
// never shrinks and the field keeps coming.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "BenchWorld.h"
#include "app/Components.h"
#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

using namespace platform;

namespace {

constexpr int kBalls = 100;

class SnakeRun {
 public:
  SnakeRun(int width, int height) : width_(width), height_(height) {
    bench::PrepareAppWorld("snake", DateTime(2026, 6, 1, DateTimeKind::Utc));
    engine_ = std::make_unique<Engine>(std::filesystem::path(VEXO_BENCH_ASSET_DIR) / "Scenes");
    engine_->System<BridgeSystem>();
    Screen::Set(width, height);
    renderer_ = SceneRenderer::Headless(width, height, nullptr);
    engine_->scenes().LoadScene("Snake");
    Run(0.5);
    GameObject* root = engine_->world().FindWithTag("SnakeManager");
    snake_ = root ? root->GetComponent<Snake::SnakeMovement>() : nullptr;
    if (snake_) snake_->CreateBalls(kBalls - static_cast<int>(snake_->balls.size()));
    Snake::SnakeMovement::invincible = true;
    Run(3);  // the body laid out, a chunk or two on the way
    Draw();
  }
  ~SnakeRun() {
    Snake::SnakeMovement::invincible = false;
    engine_.reset();
    AndroidClasses::Install(nullptr);
    DeviceClock::Install(nullptr);
  }
  double Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    engine_->Frame(1.0 / 60);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Trim();
    return took;
  }
  double DrawnFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    engine_->Frame(1.0 / 60);
    Draw();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Trim();
    return took;
  }
  int balls() const { return snake_ ? static_cast<int>(snake_->balls.size()) : 0; }

 private:
  void Draw() { renderer_->DrawWorld(engine_->world(), renderer_->target()->device(), width_, height_); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine_->Frame(1.0 / 60);
  }
  // The food it eats would lengthen it: the snake stays at its hundred balls, untimed.
  void Trim() {
    while (snake_ && static_cast<int>(snake_->balls.size()) > kBalls) snake_->RemoveTail();
  }
  int width_, height_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> renderer_;
  Snake::SnakeMovement* snake_ = nullptr;
};

void BM_SnakeLogicFrame(benchmark::State& state) {
  SnakeRun run(540, 960);
  for (auto _ : state) state.SetIterationTime(run.Frame());
  state.counters["balls"] = run.balls();
  state.SetLabel("100 balls, the field on screen, nothing drawn");
}
BENCHMARK(BM_SnakeLogicFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_SnakeDrawnFrame540(benchmark::State& state) {
  SnakeRun run(540, 960);
  for (auto _ : state) state.SetIterationTime(run.DrawnFrame());
  state.counters["balls"] = run.balls();
  state.SetLabel("logic and drawing at 540 x 960, software renderer; 16.7 ms holds 60 frames a second");
}
BENCHMARK(BM_SnakeDrawnFrame540)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
