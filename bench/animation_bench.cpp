// One frame of motion: 500 running tweens and 50 animators (each keying its object and two
// children), stepped by the engine's systems after LateUpdate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {

// A one-second looping clip. An empty path means the animated object itself, while Ring and Glow
// name its children, so those names must match the objects created below. The event at 0.5 s calls
// Beat by name.
constexpr const char* kClip = R"({"loop": true, "curves": [
    {"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]},
    {"path": "", "property": "rotation", "keys": [[0, 0], [1, 360]]},
    {"path": "Ring", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [1.2, 1.2, 1]], [1, [1, 1, 1]]]},
    {"path": "Ring", "property": "alpha", "keys": [[0, 1], [1, 0]]},
    {"path": "Glow", "property": "active", "keys": [[0, true], [0.5, false]]}],
  "events": [{"time": 0.5, "function": "Beat"}]})";
// Both states play the same clip, Hit at double speed. The benchmark does not set the Hit trigger,
// so nothing prompts the move from Pulse to Hit.
constexpr const char* kController = R"({"parameters": {"Hit": "trigger"}, "layers": [{
    "states": [{"name": "Pulse", "clip": "Pulse"}, {"name": "Hit", "clip": "Pulse", "speed": 2}],
    "transitions": [{"from": "Pulse", "to": "Hit", "conditions": ["Hit"]}, {"from": "Hit", "to": "Pulse", "exitTime": 1}]}]})";

// Receives the clip's event. Reflect registers the method under the same text as the clip's
// "function" entry, and the two must stay equal.
class Beater : public Component {
 public:
  void Beat() { ++beats; }
  int beats = 0;
  static void Reflect(ClassBuilder<Beater>& c) { c.Method("Beat", &Beater::Beat); }
};

void BM_TweensAndAnimatorsFrame(benchmark::State& state) {
  // The process id in the name keeps runs going on at the same time out of each other's files.
  const auto assets = std::filesystem::temp_directory_path() / ("vexo-anim-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets / "Animation");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // engine reads it.
  std::ofstream(assets / "Animation" / "Pulse.anim.json") << kClip;
  std::ofstream(assets / "Animation" / "Pulse.controller.json") << kController;
  Files::SetAssetsPath(assets);
  Log::SetEchoInfo(false);
  {
    // The inner block destroys the engine, with its tweens and animators, before the asset folder
    // is deleted.
    Engine engine;
    for (int i = 0; i < 500; ++i) {
      Transform& t = engine.world().CreateObject("tweened")->transform();
      // Endless yoyo loops keep all 500 tweens running however many iterations are timed.
      // Durations spread from 0.5 to 1.1 s so that they do not turn together: for i = 9, 9 % 7 is
      // 2, giving 0.7 s.
      DOLocalMove(t, {1.0f * i, 2, 0}, 0.5 + i % 7 * 0.1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    }
    for (int i = 0; i < 50; ++i) {
      GameObject* go = engine.world().CreateObject("animated");
      engine.world().CreateObject("Ring", &go->transform())->AddComponent<SpriteRenderer>();
      engine.world().CreateObject("Glow", &go->transform());
      go->AddComponent<Beater>();
      // The name is the stem of Pulse.controller.json written above. Ring and Glow already exist
      // by the time the first frame binds the animator.
      go->AddComponent<Animator>()->controller = "Pulse";
    }
    engine.Frame(1.0 / 60);  // binds the animators
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.SetLabel("500 tweens + 50 animators, one 1/60 s frame");
  }
  std::filesystem::remove_all(assets);
}
BENCHMARK(BM_TweensAndAnimatorsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
