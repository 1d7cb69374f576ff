/*
 * Swaps process-wide state for a test's own and puts it back afterwards. The constructor redirects
 * paths, clock and plug-in, keeping the previous ones in members, and the destructor reinstalls
 * them once the engine is gone. A test calls StartKnife first, because the helpers below use the
 * engine and the running knife state without checking. The game then advances as Frames, Seconds
 * or Until run engine frames of 1/60 s, and outgoing plug-in calls can be read through plugin_.
 */
#pragma once
// The app in-process from the built assets, booted to home and then into the knife game as
// its entry does, with the desktop plug-in headless; helpers to throw, fail and step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Components.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "knife/AudioManager.h"
#include "knife/ContinueUI.h"
#include "knife/GameController.h"
#include "knife/GameUI.h"
#include "knife/KnifeComponents.h"
#include "knife/ParamManager.h"
#include "knife/UIController.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Random.h"
#include "services/ScreenRoutes.h"
#include "ui/StartSceneMono.h"

namespace knife_test {

// The desktop plug-in, counting the analytics texts on the way through.
class CountingPlugin : public platform::AndroidClasses {
 public:
  CountingPlugin() : inner_(false) {}
  platform::JavaResult CallStatic(std::string_view classPath, std::string_view method, const platform::JavaArgs& args,
                                  platform::JavaResultKind kind) override {
    // Only a leading string argument is recorded; the empty test comes first because front() on an
    // empty list is undefined.
    auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    // An entry reads "firebaseEvent PlayEnd_Knife", or just "vibrate" without a text. The views
    // are copied into strings, so entries outlive the call.
    sent.push_back(text ? std::string(method) + " " + *text : std::string(method));
    return inner_.CallStatic(classPath, method, args, kind);
  }
  void OnFrame(const platform::FrameClock& clock) override { inner_.OnFrame(clock); }
  // Matches whole entries, so a bare method name does not count calls that carried a text.
  int Count(const std::string& methodAndText) const { return static_cast<int>(std::count(sent.begin(), sent.end(), methodAndText)); }
  std::vector<std::string> sent;

 private:
  platform::DesktopPlugin inner_;
};

class KnifeAppTest : public ::testing::Test {
 protected:
  KnifeAppTest() {
    static int made = 0;
    // Process id plus a running number keeps fixtures apart: the second one in process 4711 gets
    // "vexo-knifeapp-4711-2".
    dir_ = std::filesystem::temp_directory_path() / ("vexo-knifeapp-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // Process ids are reused, so a folder left by an earlier run could bring its saved files in.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previousAssets_ = platform::Files::AssetsPath();
    previousData_ = platform::Files::PersistentDataPath();
    platform::Files::SetAssetsPath(VEXO_TEST_ASSET_DIR);
    platform::Files::SetPersistentDataPath(dir_);
    platform::Log::SetEchoInfo(false);
    platform::PluginSettings::Instance().Clear();
    platform::NativeMessages::Clear();
    app::RegisterComponents();
    Quorbit::GameData::Inst().Reset();
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().Clear();
    auto plugin = std::make_unique<CountingPlugin>();
    // Taken before the move hands over ownership; good only while this plug-in stays installed.
    plugin_ = plugin.get();
    previousPlugin_ = platform::AndroidClasses::Install(std::move(plugin));
    previousClock_ = platform::DeviceClock::Install(std::make_unique<platform::ManualDeviceClock>(
        platform::DateTime(2026, 6, 1, 9, 0, 0, platform::DateTimeKind::Utc)));
    // A fixed seed makes the draws repeatable from run to run.
    platform::Random::Global().Seed(5);
    Knife::ParamManager& params = Knife::ParamManager::GetInstance();
    // Needs the assets path set above. The manager outlives each fixture, so the stage drawn by an
    // earlier test is dropped too.
    params.ReadKnifeLevel();
    params.NowLevelData(nullptr);
  }
  ~KnifeAppTest() override {
    // The engine goes while the test's plug-in, clock and paths still stand; left to member
    // destruction, it would go after they were restored.
    engine_.reset();
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().Clear();
    platform::AndroidClasses::Install(std::move(previousPlugin_));
    platform::DeviceClock::Install(std::move(previousClock_));
    platform::PluginSettings::Instance().Clear();
    platform::NativeMessages::Clear();
    platform::Files::SetAssetsPath(previousAssets_);
    platform::Files::SetPersistentDataPath(previousData_);
    std::filesystem::remove_all(dir_);
  }

  // Home, then the knife game; returns once the first knife waits to be thrown.
  void StartKnife(const std::filesystem::path& scenes = std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes") {
    engine_ = std::make_unique<platform::Engine>(scenes);
    engine_->System<platform::BridgeSystem>();
    // A failed ASSERT here leaves only StartKnife, not the test that called it.
    ASSERT_TRUE(engine_->scenes().LoadScene("Start"));
    ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; }, 5)) << "no home screen";
    Seconds(1);
    Quorbit::SceneStateController* controller = Quorbit::GameLoop::mSceneController();
    ASSERT_NE(controller, nullptr);
    controller->SetState(std::make_unique<Quorbit::KnifeState>(*controller), true);
    ASSERT_TRUE(Until([] { return Game() != nullptr; }, 5)) << "no knife game";
    Seconds(0.3);
  }

  // Null when there is no controller or another state, such as home, is current.
  static Quorbit::KnifeState* State() {
    Quorbit::SceneStateController* c = Quorbit::GameLoop::mSceneController();
    return c ? dynamic_cast<Quorbit::KnifeState*>(c->GetState()) : nullptr;
  }
  static Knife::GameController* Game() {
    Quorbit::KnifeState* s = State();
    return s ? s->mGameController.get() : nullptr;
  }
  static Knife::UIController& UI() { return *State()->mUIController; }
  static Knife::ParamManager& Params() { return Knife::ParamManager::GetInstance(); }
  // Borrowed pointer to the first knife in state Create, or null if none is ready.
  static Knife::KnifeItem* Waiting() {
    for (const auto& k : Game()->knives())
      if (k->knifeState() == Knife::KnifeItemState::Create) return k.get();
    return nullptr;
  }
  static int Count(Knife::KnifeItemState state) {
    int n = 0;
    for (const auto& k : Game()->knives()) n += k->knifeState() == state;
    return n;
  }
  // Starts a stage as the game would reach it.
  void GoToStage(int stage) {
    Params().NowLevelData(nullptr);
    // Counted from 0: stage 4 has id 5, the first boss.
    Params().KnifeStage = stage;
    Game()->mIsGameOver = false;
    Game()->Reset();
    UI().gameUI()->Reset();
    // 96 frames, beyond the 1.45 s for which a boss intro blocks throwing.
    Seconds(1.6);  // past any intro
  }
  // The waiting knife hits a stuck one; the game decides 0.3 s later.
  void FailAThrow() {
    Knife::KnifeItem* knife = Waiting();
    ASSERT_NE(knife, nullptr);
    knife->ShootStart();
    // As its trigger does at the first contact: it lets go, then reports.
    if (auto* collider = knife->transform()->GetComponent<Knife::KnifeCollider>()) collider->knifeItem(nullptr);
    // True reports a hit on another knife, false a landing in the disk.
    knife->ShootEnd(true);
    Seconds(0.4);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(1.0 / 60);
  }
  // Rounds to the nearest frame: 0.01 s gives 1.1, so one frame, where plain truncation gives
  // none.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  bool Until(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60); ++i) {
      if (done()) return true;
      engine_->Frame(1.0 / 60);
    }
    // Tests once more, so a condition met by the very last frame still counts.
    return done();
  }

  std::filesystem::path dir_, previousAssets_, previousData_;
  CountingPlugin* plugin_ = nullptr;
  std::unique_ptr<platform::AndroidClasses> previousPlugin_;
  std::unique_ptr<platform::DeviceClock> previousClock_;
  std::unique_ptr<platform::Engine> engine_;
  platform::LogCapture log_;
};

}  // namespace knife_test
