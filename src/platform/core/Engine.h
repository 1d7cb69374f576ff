#pragma once
// The engine: the clock, the world, scenes and the frame loop that drives them.
//
// One frame, in this order:
//   input → systems begin the frame (native messages) → fixed steps (0.02 s each from the
//   accumulator: FixedUpdate, then each system's fixed step, e.g. physics and its
//   notifications) → systems before Update (UI pointer
//   events) → Update → routines and timed
//   invocations → LateUpdate → systems advance (animators, skeletons, tweens) → render →
//   end-of-frame routines → deferred destruction → completion of a scene load.
// Structure changes only at the last two steps, so every phase sees a stable world.
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace platform {

// A facility stepped by the loop (physics, animation, tweens, UI events). No ownership is
// taken.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Right after input, before anything runs: what arrived between frames (native
  // messages) is handed over here, so every phase of the frame sees it.
  virtual void BeginFrame() {}
  virtual void FixedStep() {}
  // After the fixed steps, before Update: what Update reads about this frame (the pointer
  // over UI, clicks delivered) must already be settled.
  virtual void BeforeUpdate() {}
  virtual void Advance(double /*deltaTime*/) {}
};

class Engine {
 public:
  explicit Engine(std::filesystem::path scenesDir = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; one at a time (tests make a fresh one per case).
  static Engine& Current();
  static bool HasCurrent();

  FrameClock& clock() { return clock_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  // The frame's input; inside a fixed step, what arrived since the last step (see Input).
  const InputState& input() const { return clock_.inFixedStep() ? stepInput_ : input_; }

  void SetInputSource(std::unique_ptr<InputSource> source) { inputSource_ = std::move(source); }
  void SetRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
  Renderer& renderer() { return *renderer_; }
  void SetAudioDevice(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }
  AudioDevice& audio() { return *audio_; }
  void AddSystem(EngineSystem* system) { systems_.push_back(system); }
  void RemoveSystem(EngineSystem* system);
  // The system of type T this engine owns, built from the engine on first use and added to
  // the loop; it outlives the world, so components can still reach it while they end.
  template <class T>
  T& System();

  // Runs one frame of `unscaledDelta` real seconds.
  void Frame(double unscaledDelta);
  // When the frame running now began, on the steady clock (its epoch outside a frame): a
  // window frame's work so far.
  std::chrono::steady_clock::time_point frameBegan() const { return frameBegan_; }

  // Application notifications, delivered to every live component.
  void ApplicationPause(bool paused) { world_->BroadcastApplicationPause(paused); }
  void ApplicationFocus(bool focused) { world_->BroadcastApplicationFocus(focused); }

  int targetFrameRate = 60;
  bool quitRequested = false;
  int quitStatus = 0;  // the process's exit status for that quit (1: the game could not start)

 private:
  FrameClock clock_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  InputState input_;
  InputState stepInput_;
  std::unique_ptr<InputSource> inputSource_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioDevice> audio_;
  std::vector<EngineSystem*> systems_;
  std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
  Engine* previous_ = nullptr;
  std::chrono::steady_clock::time_point frameBegan_;
};

template <class T>
T& Engine::System() {
  for (const auto& s : ownedSystems_)
    if (auto* found = dynamic_cast<T*>(s.get())) return *found;
  auto& made = ownedSystems_.emplace_back(std::make_unique<T>(*this));
  AddSystem(made.get());
  return static_cast<T&>(*made);
}

// The app-level switches game code uses.
struct Application {
  static int targetFrameRate();
  static void targetFrameRate(int fps);
  // Ends the run after this frame with `status` as the exit status.
  static void Quit(int status = 0);
};

}  // namespace platform
