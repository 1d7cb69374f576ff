#pragma once
// The app in-process as the binary boots it headless: the start scene, home, then Quorbit
// from the built assets, with the UI event system, the desktop plug-in and a pointer the
// benchmark places. Nothing is drawn.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchWorld.h"
#include "app/Components.h"
#include "app/MemoryUse.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/core/Engine.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerListener.h"
#include "quorbit/GameMgr.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/RoundData.h"
#include "quorbit/SliderController.h"
#include "ui/UIManager.h"
#include "ui/StartSceneMono.h"

namespace bench {

// A pointer that rests where it is put; a tap is a press and a release on two frames.
class RestingPointer : public platform::InputSource {
 public:
  void Poll(platform::InputState& state) override {
    state.pointerDown = state.pointerUp = state.backDown = false;
    state.pointerScreen = at;
    if (press_) state.pointerDown = state.pointerHeld = true, press_ = false, release_ = true;
    else if (release_) state.pointerHeld = false, state.pointerUp = true, release_ = false;
  }
  void Tap() { press_ = true; }
  platform::Vec2 at{};

 private:
  bool press_ = false, release_ = false;
};

class QuorbitApp {
 public:
  static constexpr int kWidth = 1080, kHeight = 1920;

  QuorbitApp() {
    dir_ = PrepareAppWorld("app", platform::DateTime(2026, 6, 1, 9, 0, 0, platform::DateTimeKind::Utc));
    platform::Log::SetEchoInfo(false);
    platform::PluginSettings::Instance().Set("video-ready", "0");  // an end goes straight to the end screen
    platform::Screen::Set(kWidth, kHeight);
    engine_ = std::make_unique<platform::Engine>(std::filesystem::path(VEXO_BENCH_ASSET_DIR) / "Scenes");
    engine_->System<platform::BridgeSystem>();
    auto pointer = std::make_unique<RestingPointer>();
    pointer_ = pointer.get();
    engine_->SetInputSource(std::move(pointer));
    events_ = std::make_unique<platform::EventSystem>(*engine_);
    engine_->scenes().LoadScene("Start");
    platform::BackgroundWrites::Start();  // saves go to the writer thread, as in the app
    Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; }, 5);
    Seconds(1);
  }
  ~QuorbitApp() {
    platform::BackgroundWrites::Stop();
    events_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  // A frame as the app's loop runs it: one that loaded a scene settles the heap after it.
  void Frame() {
    const int loads = engine_->scenes().CompletedLoads();
    engine_->Frame(1.0 / 60);
    if (engine_->scenes().CompletedLoads() != loads) app::SettleFreedMemory();
  }
  void Seconds(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) Frame();
  }
  bool Until(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60) && !done(); ++i) Frame();
    return done();
  }
  // How long one frame takes, in seconds of wall time.
  double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The pointer at a screen point in script pixels (origin top-left).
  void RestPointerAt(float x, float y) { pointer_->at = {x, float(kHeight) - y}; }
  void TapPointer() { pointer_->Tap(); }

  void SwitchTo(std::unique_ptr<Quorbit::ISceneState> state) {
    Quorbit::SceneStateController* controller = Quorbit::GameLoop::mSceneController();
    controller->SetState(std::move(state), true);
  }
  Quorbit::SceneStateController& Controller() { return *Quorbit::GameLoop::mSceneController(); }
  static Quorbit::GameMgr* Game() { return Quorbit::GameMgr::Inst(); }
  static Quorbit::UIBase* Panel(const char* name) {
    return Game() ? Game()->QuorbitUIMg().GetUI<Quorbit::UIBase>(name) : nullptr;
  }
  static bool Shown(const char* name) {
    Quorbit::UIBase* panel = Panel(name);
    return panel && panel->IsShow;
  }
  // Enters Quorbit as the home screen's entry does and waits for the first planet.
  void EnterQuorbit() {
    SwitchTo(std::make_unique<Quorbit::VexoQuorbitState>(Controller()));
    Until([] { return Game() != nullptr; }, 5);
    WaitForStrike();
  }
  void WaitForStrike() {
    Until([] { return Game() && Game()->PlayingState == Quorbit::PlayingState::WAVE; }, 10);
  }
  // A strike with the bar standing at `value` (0.95 cracks any planet; 0.1 fails one).
  static void Strike(float value) {
    auto* screen = dynamic_cast<Quorbit::PlayingUI*>(Panel("PlayingUI"));
    if (!screen) return;
    screen->m_SliderCon->mValue = value;
    screen->StrikeBtn_OnClick();
  }
  // A strike below the planet's norm: the game ends with `score` on the board.
  static void Fail(int score) {
    Quorbit::RoundData::Inst().TotalScore = score;
    Game()->mPlayerForce = 0;
    Game()->PassJudge();
  }
  static bool PointerOverUi() {
    return platform::EventSystem::current() && platform::EventSystem::current()->IsPointerOverGameObject();
  }
  static void TapPanel(const char* panel, std::string_view path) {
    Quorbit::UIBase* p = Panel(panel);
    platform::Transform* t = p && p->UIObj ? p->UIObj->transform().Find(path) : nullptr;
    if (t) platform::PointerListener::Get(*t->gameObject()).onClick(*t->gameObject());
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::EventSystem> events_;
  RestingPointer* pointer_ = nullptr;
};

}  // namespace bench
