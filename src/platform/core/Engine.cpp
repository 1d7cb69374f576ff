/*
 * Owns the world, scenes, renderer and audio, and moves them through one frame at a time. Frame
 * fixes the order in which input, fixed steps, updates, routines, drawing and clean-up happen. A
 * new engine becomes the current one and remembers its predecessor, which its destructor puts back
 * together with the trace clock.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/driver/Trace.h"

namespace platform {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::filesystem::path scenesDir)
    : world_(std::make_unique<World>(clock_)),
      scenes_(std::make_unique<SceneManager>(*world_, std::move(scenesDir))),
      renderer_(std::make_unique<NullRenderer>()),
      audio_(std::make_unique<SilentAudioDevice>()),
      previous_(gCurrent) {
  gCurrent = this;
  // The function holds a bare pointer to this engine, so the destructor has to replace it.
  Trace::SetClock([this] { return std::pair<double, int64_t>(clock_.frameTime(), clock_.frameCount()); });
}

Engine::~Engine() {
  world_.reset();  // components may still read the clock and the engine while ending
  if (gCurrent != this) return;
  gCurrent = previous_;
  if (gCurrent) {
    Engine* e = gCurrent;
    Trace::SetClock([e] { return std::pair<double, int64_t>(e->clock_.frameTime(), e->clock_.frameCount()); });
  } else {
    Trace::SetClock(nullptr);
  }
}

Engine& Engine::Current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::Frame(double unscaledDelta) {
  frameBegan_ = std::chrono::steady_clock::now();
  input_.ClearEdges();
  if (inputSource_) inputSource_->Poll(input_);
  // Kept apart from input_ because a frame may run no fixed step; the edges then wait for the next
  // step.
  stepInput_.Accumulate(input_);

  clock_.BeginFrame(unscaledDelta);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
  World& world = *world_;
  while (clock_.BeginFixedStep()) {
    world.RunPendingStarts();
    world.RunFixedUpdate();
    // By index: a handler inside a step may bring a new system to life.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep();
    clock_.EndFixedStep();
    stepInput_.ClearEdges();  // seen once
  }
  // Repeated because there may have been no step, or a step may have added components.
  world.RunPendingStarts();
  for (EngineSystem* s : systems_) s->BeforeUpdate();
  world.RunUpdate();
  world.scheduler().ResumeFrameRoutines();
  world.scheduler().RunInvocations();
  world.RunLateUpdate();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Advance(clock_.deltaTime());
  if (renderer_->WantsFrame()) renderer_->Render(world);
  world.scheduler().ResumeEndOfFrame();
  // Destroyed objects go, and a new scene comes in, after routines and drawing have finished with
  // the old ones.
  world.FlushDestroyed();
  scenes_->CompletePendingLoad();
  frameBegan_ = {};
}

int Application::targetFrameRate() { return Engine::Current().targetFrameRate; }
void Application::targetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
void Application::Quit(int status) {
  Engine::Current().quitRequested = true;
  Engine::Current().quitStatus = status;
}

}  // namespace platform
