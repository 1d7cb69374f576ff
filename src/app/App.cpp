#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <cmath>
#include <functional>
#include <iostream>

#include "app/AssetLocator.h"
#include "app/CopyingSwaps.h"
#include "app/Components.h"
#include "app/FrameStats.h"
#include "app/FrameTimes.h"
#include "app/MemoryUse.h"
#include "app/ScriptInput.h"
#include "app/ScriptRunner.h"
#include "app/StopSignals.h"
#include "app/WindowHost.h"
#include "platform/audio/AudioDevice.h"
#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/bridge/UrlOpener.h"
#include "platform/core/Engine.h"
#include "platform/driver/Trace.h"
#include "data/ConfigHelper.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/files/Files.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Screen.h"
#include "platform/scene/HierarchyDump.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"
#include "platform/time/TimeZone.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLocate.h"
#include "ui/StartSceneMono.h"

namespace app {

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

int Refuse(int code, const std::string& why) {
  std::cerr << "vexo: " << why << '\n';
  return code;
}

// Keeps the device clock in step with game time when it was given a start.
class ClockDriver {
 public:
  explicit ClockDriver(platform::ManualDeviceClock* clock) : clock_(clock) {}
  void Advance(double seconds) {
    if (clock_) clock_->Advance(seconds);
  }

 private:
  platform::ManualDeviceClock* clock_;
};

struct Session {
  platform::TraceWriter trace;
  std::optional<platform::Script> script;
  ClockDriver clock{nullptr};
};

int DumpScene(const Options& o, const std::filesystem::path& assets) {
  platform::Engine engine(assets / "Scenes");
  if (!engine.scenes().LoadScene(*o.dumpScene)) return 1;
  std::cout << platform::DumpSceneTree(engine.world()).dump(2) << '\n';
  return 0;
}

// The read-out sits switched off on the start scene's persistent object, so once on it
// stays over every later scene.
void ShowFrameRate(platform::World& world) {
  for (const auto& root : world.Roots())
    if (root->name == "GameLoop")
      if (platform::Transform* overlay = root->transform().Find("FpsOverlay")) {
        overlay->gameObject()->SetActive(true);
        return;
      }
  std::cerr << "vexo: --fps: this scene has no frame-rate read-out (it comes with the \"Start\" scene)\n";
}

// Runs frames until the script, the time limit or the game ends the run. `delta` gives
// each frame's length: exactly 1/60 s headless, the real time passed in a window. `run`
// calls the one-frame step until it says stop (a browser calls it from its animation frames).
template <class Delta, class AfterFrame, class Run>
int Loop(platform::Engine& engine, const Options& o, ScriptRunner* runner, FrameTimes* times, Delta&& delta,
         AfterFrame&& after, Run&& run) noexcept {
  double now = 0;
  int status = 0;
  const auto stop = [&status](int code) {
    status = code;
    return false;
  };
  run(std::function<bool()>([&]() -> bool {
    if (const int signal = StopSignals::Received()) {
      platform::Log::Info(std::string("stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
      return stop(0);
    }
    if (runner) {
      switch (runner->Step(engine, now)) {
        case ScriptRunner::Status::Failed:
          std::cerr << "vexo: " << runner->failure() << '\n';
          platform::Log::Error(runner->failure());
          return stop(runner->failureExitCode());
        case ScriptRunner::Status::Quit:
          return stop(0);
        case ScriptRunner::Status::Finished:
          if (!o.seconds) return stop(0);  // a script alone ends the run when it ends
          break;
        case ScriptRunner::Status::Running:
          break;
      }
    }
    if (o.seconds && now + 1e-9 >= *o.seconds) return stop(0);
    const double dt = delta();
    const int loads = engine.scenes().CompletedLoads();
    if (times) times->Begin();
    engine.Frame(dt);
    const bool loadedScene = engine.scenes().CompletedLoads() != loads;
    if (loadedScene) SettleFreedMemory();
    if (times) times->End(now, loadedScene);
    now += dt;
    const bool goOn = after(dt);
    if (engine.quitRequested) return stop(engine.quitStatus);
    return goOn || stop(0);
  }));
  return status;
}

}  // namespace

int RunApp(const Options& o) noexcept {
  const auto started = std::chrono::steady_clock::now();
  const std::filesystem::path assets = o.assetsDir.empty() ? LocateAssets() : o.assetsDir;
  std::error_code ec;
  if (assets.empty() || !std::filesystem::is_directory(assets / "Scenes", ec))
    return Refuse(1, assets.empty() ? "cannot find the game's assets; pass --assets DIR"
                                    : "no Scenes folder in assets folder " + assets.string());
  if (!o.timeZone.empty() && !platform::TimeZone::Set(o.timeZone))
    return Refuse(2, "unknown time zone \"" + o.timeZone + "\"");

  RegisterComponents();
  platform::Files::SetAssetsPath(assets);
  if (o.dumpScene) return DumpScene(o, assets);

  const std::filesystem::path data = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  std::filesystem::create_directories(data, ec);
  if (ec) return Refuse(1, "cannot create data folder " + data.string() + ": " + ec.message());
  platform::Files::SetPersistentDataPath(data);

  Session session;
  if (!o.script.empty()) {
    auto parsed = platform::LoadScript(o.script);
    if (!parsed.Ok()) return Refuse(2, parsed.error);
    session.script = std::move(*parsed.script);
  }
  if (!o.trace.empty()) {
    std::string error;
    if (!session.trace.Open(o.trace, &error)) return Refuse(1, error);
    platform::Trace::Install(&session.trace);
  }
  for (const auto& [key, value] : o.plugin) platform::PluginSettings::Instance().Set(key, value);

  // Before the window: SDL leaves handlers it finds in place, so both loops stop the same way.
  StopSignals stopSignals;

  // Game code reads the device clock only; given a start (and always headless) it follows
  // game time so runs repeat.
  // The window itself is made after the start scene's first frame (see openWindow).
  std::unique_ptr<WindowHost> window;
  bool headless = o.headless;
  if (!headless) {
    StartLookingForCopyingSwaps();  // its GL driver loads while SDL starts
    std::string why;
    if (!WindowHost::StartVideo(&why)) {
      std::cerr << "vexo: no display (" << why << "); running headless.\n";
      headless = true;
    }
  }
  if (headless || o.clock) {
    const platform::DateTime start = o.clock ? *o.clock : platform::SystemDeviceClock().UtcNow();
    auto clock = std::make_unique<platform::ManualDeviceClock>(start);
    session.clock = ClockDriver(clock.get());
    platform::DeviceClock::Install(std::move(clock));
  }
  const uint32_t seed = o.seed ? *o.seed
                               : static_cast<uint32_t>(platform::DeviceClock::Current().UtcNow().Ticks() / 10000);
  platform::Random::Global().Seed(seed);

  platform::Engine engine(assets / "Scenes");
  engine.System<platform::BridgeSystem>();
  // Inside a JVM (on a phone) the host's entry point has put the JNI bridge in place. Off
  // Android the plug-in is the desktop stand-in: in a window it asks the player and opens
  // pages in the browser; headless it answers by its settings and opens nothing.
  platform::DesktopPlugin* windowPlugin = nullptr;  // shown with the window
  if (!platform::AndroidClasses::InsideJvm()) {
    auto desktopPlugin = std::make_unique<platform::DesktopPlugin>(!headless);
    if (!headless) {
      windowPlugin = desktopPlugin.get();
      platform::UrlOpener::SetLauncher(platform::host::SystemUrlLauncher());
    }
    platform::AndroidClasses::Install(std::move(desktopPlugin));
  }
  platform::MixerAudioDevice* windowAudio = nullptr;
  bool soundTakenUp = false;
  if (!headless) {
    // Video is up, so the sound card may open on a thread of its own meanwhile.
    auto device = platform::MixerAudioDevice::OpenInBackground([](const std::string& why) {
      std::cerr << "vexo: no sound (" << why << "); playing silently.\n";
    });
    windowAudio = device.get();
    engine.SetAudioDevice(std::move(device));
  }
  const int screenWidth = headless ? (o.width ? o.width : 1080) : (o.width ? o.width : 540);
  const int screenHeight = headless ? (o.height ? o.height : 1920) : (o.height ? o.height : 960);
  platform::Screen::Set(screenWidth, screenHeight);
  platform::SceneRenderer* windowRenderer = nullptr;  // with the window
  if (headless) {
    std::string why;
    if (auto renderer = platform::SceneRenderer::Headless(screenWidth, screenHeight, &why))
      engine.SetRenderer(std::move(renderer));
    else
      std::cerr << "vexo: nothing will be drawn (" << why << ").\n";
  }
  std::unique_ptr<ScriptRunner> runner;
  ScriptInput* scriptInput = nullptr;
  std::unique_ptr<ScriptInput> windowScript;  // a window polls it after its own events
  if (session.script || headless) {
    auto input = std::make_unique<ScriptInput>(screenHeight);
    scriptInput = input.get();
    if (headless) engine.SetInputSource(std::move(input));
    else windowScript = std::move(input);
  }
  if (session.script && scriptInput)
    runner = std::make_unique<ScriptRunner>(std::move(*session.script), *scriptInput, o.screenshotDir);
  if (runner)
    runner->locate = [screenHeight](platform::GameObject& object) -> std::optional<platform::Vec2> {
      const auto at = platform::LocateOnScreen(object);
      if (!at) return std::nullopt;
      return platform::Vec2{at->x, float(screenHeight) - at->y};  // script pixels count from the top
    };
  platform::EventSystem uiEvents(engine);

  if (!engine.scenes().LoadScene(o.scene)) return Refuse(1, "cannot start in scene \"" + o.scene + "\"");
  SettleFreedMemory();  // as after any load: the first frame's allocations find the heap merged
  if (o.fps) ShowFrameRate(engine.world());
  // Saves are written off the main thread from here on; the run's end waits for them.
  platform::BackgroundWrites::Start();

  int status = 0;
  int presented = 0;  // frames drawn in the window; a still one is not
  FrameStats frameStats(uint64_t(screenWidth) * uint64_t(screenHeight));
  std::optional<FrameTimes> times;
  if (o.frameTimes) times.emplace();
  if (headless) {
    if (!runner && !o.seconds) std::cerr << "vexo: running headless until stopped (Ctrl+C).\n";
    status = Loop(
        engine, o, runner.get(), times ? &*times : nullptr, [] { return kHeadlessFrame; },
        [&](double dt) {
          session.clock.Advance(dt);
          return true;
        },
        [](const std::function<bool()>& frame) noexcept {
          while (frame()) {
          }
        });
  } else {
    auto input = std::make_unique<WindowInput>(std::move(windowScript));
    WindowInput* windowInput = input.get();
    engine.SetInputSource(std::move(input));
    using Clock = std::chrono::steady_clock;
    // The first frame covers the time since the app started, so the start scene's wait
    // counts from the launch and passes while the window opens.
    auto lastFrame = started;
    bool homeBeforeFrame = false, homeShown = false, windowFailed = false;
    // A frame not drawn because its scene was replaced at its end: the next scene's first
    // frame is due at once.
    int loadsBeforeFrame = 0;
    bool nextAtOnce = false;
    // Opening the window takes about as long as the start scene's 0.1 s wait, so the window
    // is made after the start scene's first frame: the wait passes while it opens.
    auto openWindow = [&] {
      std::string why;
      window = WindowHost::Open(o.width ? o.width : 540, o.height ? o.height : 960, &why);
      if (!window) {
        std::cerr << "vexo: cannot open the window (" << why << ").\n";
        windowFailed = true;
        return false;
      }
      if (windowPlugin) window->ShowPlugin(windowPlugin);
      auto renderer = platform::SceneRenderer::ForWindow(window->renderer(), screenWidth, screenHeight,
                                                         window->keepsFrame());
      windowRenderer = renderer.get();
      engine.SetRenderer(std::move(renderer));
      // Nothing is shown yet: the drawing is set up now rather than in the first frame, and
      // the window's first present, which makes its image, is done on a blank one.
      windowRenderer->SetUpWindow();
      window->Present();
      windowInput->Show(*window);
      return true;
    };
    status = Loop(
        engine, o, runner.get(), times ? &*times : nullptr,
        [&] {
          // Game time follows the wall clock in a window; a frame of a second or more (a
          // machine that slept) counts as one frame at the target rate.
          const auto now = Clock::now();
          const double real = std::chrono::duration<double>(now - lastFrame).count();
          lastFrame = now;
          homeBeforeFrame = engine.scenes().ActiveSceneName() == "Home";
          loadsBeforeFrame = engine.scenes().CompletedLoads();
          return real > 0 && real < 1.0 ? real : kHeadlessFrame;
        },
        [&](double dt) {
          if (!window) {
            // The home screen's pictures are rasterised on the workers while the window opens
            // and the start scene waits, rather than in the home screen's first frame.
            if (engine.scenes().ActiveSceneName() == "Start") {
              Quorbit::StartSceneMono::LoadPicturesAhead();
              platform::Sprite::PrepareNew(float(screenHeight) / 1920.0f);
            }
            if (!openWindow()) return false;
          } else {
            // Music asked for meanwhile starts once the card is open.
            if (windowAudio && !soundTakenUp && windowAudio->Ready()) {
              soundTakenUp = true;
              platform::Log::Info("sound card opening: " + std::to_string(windowAudio->openingSeconds() * 1000) +
                                  " ms on its own thread");
            }
            // A frame like the one shown is neither drawn nor presented; the window keeps it.
            // One drawn only where it changed is drawn whole when the window lost its pixels.
            bool drew = windowRenderer->drewLastFrame();
            const bool drewWhole =
                windowRenderer->lastDrawnArea() == platform::ClipRect{0, 0, screenWidth, screenHeight};
            if (window->NeedsRedraw() && !drewWhole && windowRenderer->Redraw()) drew = true;
            nextAtOnce = !drew && engine.scenes().CompletedLoads() != loadsBeforeFrame;
            if (drew) {
              window->Present();
              // About every ten seconds, what the last ones freed goes back to the system.
              if (++presented % 600 == 0) ReturnFreedMemory();
            }
            // An ad or a card drawn over the game stays over it: the next frame is drawn whole
            // once, not where it changed and then whole again.
            if (window->NeedsRedraw()) windowRenderer->DrawWholeNext();
            window->Shake();
            if (drew && homeBeforeFrame && !homeShown) {
              homeShown = true;  // the timed start-up run reads this against its launch time
              timespec at{};
              clock_gettime(CLOCK_MONOTONIC_RAW, &at);
              platform::Log::Info("first Home frame presented at " + std::to_string(at.tv_sec + at.tv_nsec * 1e-9) +
                                  " s");
            }
            frameStats.Add(std::chrono::duration<double>(Clock::now() - lastFrame).count(),
                           engine.clock().unscaledTime(), platform::RenderDevice::uploadsMade(),
                           platform::RenderDevice::pixelsFilled());
          }
          session.clock.Advance(dt);
          return windowInput->open();
        },
        [&](const std::function<bool()>& frame) noexcept {
          platform::host::RunWindowFrames(frame, [&] { return nextAtOnce ? 0 : engine.targetFrameRate; });
        });
    if (windowFailed) status = 1;
  }
  if (!headless && engine.clock().unscaledTime() > 0)
    platform::Log::Info("window: " + std::to_string(engine.clock().frameCount()) + " frames in " +
                        std::to_string(engine.clock().unscaledTime()) + " s (" +
                        std::to_string(engine.clock().frameCount() / engine.clock().unscaledTime()) + " fps, " +
                        std::to_string(presented) + " drawn); " +
                        frameStats.Summary());
  if (times) std::cerr << times->Summary() << '\n';
  platform::BackgroundWrites::Stop();
  Quorbit::ConfigHelper::ReportFailedSaves();
  // A screenshot asked for by the script's last lines still shows the last frame.
  if (engine.renderer().WantsFrame()) engine.renderer().Render(engine.world());
  platform::UrlOpener::SetLauncher(nullptr);
  platform::Trace::Install(nullptr);
  session.trace.Flush();
  return status;
}

}  // namespace app
