// The cost of one physics step with 300 bodies: a fresh drop onto the ground (every body
// awake, piling up and colliding) and the pile once it has settled.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

namespace {

constexpr int kBodies = 300;
constexpr int kStepsPerDrop = 100;

// Listens to every contact, as game objects do.
class Listener : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D&) override { ++heard; }
  void OnCollisionStay2D(const Collision2D&) override { ++heard; }
  int heard = 0;
};

// Boxes and balls in a 15 × 20 grid above a walled floor.
std::unique_ptr<Engine> Drop() {
  auto engine = std::make_unique<Engine>();
  World& world = engine->world();
  auto wall = [&](Vec3 at, Vec2 size) {
    GameObject* go = world.CreateObject("wall");
    go->transform().localPosition = at;
    go->AddComponent<BoxCollider2D>()->size(size);
  };
  wall({0, -0.5f, 0}, {40, 1});
  wall({-10, 10, 0}, {1, 20});
  wall({10, 10, 0}, {1, 20});
  for (int i = 0; i < kBodies; ++i) {
    GameObject* go = world.CreateObject("body");
    go->transform().localPosition = {-7.0f + (i % 15), 1.0f + 1.1f * (i / 15), 0};
    go->AddComponent<Rigidbody2D>();
    if (i % 2) go->AddComponent<CircleCollider2D>()->radius(0.45f);
    else go->AddComponent<BoxCollider2D>()->size({0.9f, 0.9f});
    go->AddComponent<Listener>();
  }
  return engine;
}

void BM_Step300BodiesFalling(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Engine> engine = Drop();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerDrop; ++i) engine->Frame(kFixedDeltaTime);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] =
      benchmark::Counter(kStepsPerDrop, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("300 bodies, the first 2 s of a drop; per_step is one 0.02 s frame with its step");
}
BENCHMARK(BM_Step300BodiesFalling)->Unit(benchmark::kMillisecond);

void BM_Step300BodiesSettled(benchmark::State& state) {
  std::unique_ptr<Engine> engine = Drop();
  for (int i = 0; i < 250; ++i) engine->Frame(kFixedDeltaTime);
  for (auto _ : state) engine->Frame(kFixedDeltaTime);
  state.SetLabel("300 bodies resting in a pile, one 0.02 s frame with its step");
}
BENCHMARK(BM_Step300BodiesSettled)->Unit(benchmark::kMicrosecond);

}  // namespace
