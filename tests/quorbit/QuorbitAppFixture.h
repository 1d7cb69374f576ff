#pragma once
// The app in-process, as the binary boots it: the start scene's persistent object (delayed
// calls, sounds, the shop), home, then the Quorbit scene, all from the built assets, with
// the desktop plug-in headless behind a recorder. A test fails the running game on purpose
// and drives the screens that follow with the plug-in's settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../support/FolderSwap.h"
#include "app/Components.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "platform/audio/AudioSource.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/PointerListener.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/RoundData.h"
#include "services/BigAdController.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "ui/StartSceneMono.h"

namespace quorbit_test {

// The desktop plug-in, with every call written down on the way through.
class RecordedPlugin : public platform::AndroidClasses {
 public:
  RecordedPlugin() : inner_(false) {}
  platform::JavaResult CallStatic(std::string_view classPath, std::string_view method, const platform::JavaArgs& args,
                                  platform::JavaResultKind kind) override {
    calls.push_back({std::string(method), args});
    return inner_.CallStatic(classPath, method, args, kind);
  }
  void OnFrame(const platform::FrameClock& clock) override { inner_.OnFrame(clock); }

  // The first text argument of every call of `method`, in order.
  std::vector<std::string> Texts(std::string_view method) const {
    std::vector<std::string> found;
    for (const auto& [name, args] : calls)
      if (name == method && !args.empty())
        if (auto* text = std::get_if<std::string>(&args.front())) found.push_back(*text);
    return found;
  }
  int Count(std::string_view method) const {
    int n = 0;
    for (const auto& call : calls) n += call.first == method;
    return n;
  }
  std::vector<std::pair<std::string, platform::JavaArgs>> calls;

 private:
  platform::DesktopPlugin inner_;
};

inline void ForgetCachedBundles() {
  auto& manager = Quorbit::AssetBundleManager::GetInstance();
  manager.UIObjDic.AssetDic.clear();
  manager.QuorbitObjDic.clear();
  manager.QuorbitSpriteDic.clear();
}

class QuorbitAppFixture : public ::testing::Test {
 protected:
  QuorbitAppFixture() {
    static int made = 0;
    dir = std::filesystem::temp_directory_path() /
          ("vexo-quorbit-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    folders.Use(VEXO_TEST_ASSET_DIR, dir / "data");
    platform::Log::SetEchoInfo(false);
    platform::PluginSettings::Instance().Clear();
    platform::NativeMessages::Clear();
    app::RegisterComponents();
    Quorbit::GameData::Inst().Reset();
    Quorbit::RoundData::Inst().Reset();
    BigAdController::Inst() = BigAdController();
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().Clear();
    TolvaneGame::Tools::Shop::Shop::canShowAd = false;
    ForgetCachedBundles();
    auto recorder = std::make_unique<RecordedPlugin>();
    plugin = recorder.get();
    previousPlugin = platform::AndroidClasses::Install(std::move(recorder));
    previousClock = platform::DeviceClock::Install(
        std::make_unique<platform::ManualDeviceClock>(platform::DateTime(2026, 6, 1, 9, 0, 0, platform::DateTimeKind::Utc)));
  }
  ~QuorbitAppFixture() override {
    if (engine) platform::AudioListener::pause(false);
    engine.reset();
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().Clear();
    ForgetCachedBundles();
    platform::AndroidClasses::Install(std::move(previousPlugin));
    platform::DeviceClock::Install(std::move(previousClock));
    platform::PluginSettings::Instance().Clear();
    platform::NativeMessages::Clear();
    folders.Restore();
    std::filesystem::remove_all(dir);
  }

  static void Set(const std::string& key, const std::string& value) {
    platform::PluginSettings::Instance().Set(key, value);
  }

  // Boots to the home screen, then enters Quorbit as its entry does; returns once the
  // first planet has reached the player.
  void StartApp(const std::filesystem::path& scenes = std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes") {
    BootToHome(scenes);
    EnterQuorbit();
  }
  void BootToHome(const std::filesystem::path& scenes = std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes") {
    engine = std::make_unique<platform::Engine>(scenes);
    engine->System<platform::BridgeSystem>();
    ASSERT_TRUE(engine->scenes().LoadScene("Start"));
    ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; }, 5)) << "no home screen";
    Seconds(1);
  }
  void EnterQuorbit() {
    LoadQuorbit();
    WaitForStrike();
  }
  // Returns right after the frame that loaded the scene, before its first frame of play.
  void LoadQuorbit() {
    Quorbit::SceneStateController* controller = Quorbit::GameLoop::mSceneController();
    ASSERT_NE(controller, nullptr);
    controller->SetState(std::make_unique<Quorbit::VexoQuorbitState>(*controller), true);
    controller->m_ThisScene = Quorbit::ThisScene::Quorbit;
    ASSERT_TRUE(Until([] { return Game() != nullptr; }, 5)) << "no Quorbit scene";
  }
  void WaitForStrike() {
    ASSERT_TRUE(Until([] { return Game() && Game()->PlayingState == Quorbit::PlayingState::WAVE; }, 10))
        << "the planet never reached the player";
  }

  // The strike that ends a game: below the norm, with `score` points on the board.
  void Fail(int score) {
    Quorbit::RoundData::Inst().TotalScore = score;
    Game()->mPlayerForce = 0;
    Game()->PassJudge();
  }
  // Fails and waits for the end sequence's opening (1 s + 0.3 s).
  void FailAndWait(int score) {
    Fail(score);
    Seconds(1.4);
  }

  static Quorbit::GameMgr* Game() { return Quorbit::GameMgr::Inst(); }
  static Quorbit::UIManager& Panels() { return Game()->QuorbitUIMg(); }
  template <class T = Quorbit::UIBase>
  static T* Panel(const char* name) {
    return Game() ? Panels().GetUI<T>(name) : nullptr;
  }
  static bool Shown(const char* name) {
    Quorbit::UIBase* panel = Panel(name);
    return panel && panel->IsShow;
  }
  // The object at a path below the panel's root.
  static platform::GameObject* At(const char* panel, std::string_view path) {
    Quorbit::UIBase* p = Panel(panel);
    if (!p || !p->UIObj) return nullptr;
    platform::Transform* t = p->UIObj->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static void Tap(const char* panel, std::string_view path) {
    platform::GameObject* target = At(panel, path);
    ASSERT_NE(target, nullptr) << panel << "/" << path;
    platform::PointerListener::Get(*target).onClick(*target);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(1.0 / 60);
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  bool Until(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60); ++i) {
      if (done()) return true;
      engine->Frame(1.0 / 60);
    }
    return done();
  }

  // An attribute of the saved record, as written.
  std::string Saved(const std::string& attribute) const {
    const std::string config =
        platform::Files::ReadAll(dir / "data" / "Resources" / "Data" / "Config.xml").value_or("");
    std::smatch found;
    const std::regex pattern(" " + attribute + "=\"([^\"]*)\"");
    return std::regex_search(config, found, pattern) ? found[1].str() : "<missing>";
  }

  int Sent(std::string_view method, std::string_view text) const {
    int n = 0;
    for (const auto& sent : plugin->Texts(method)) n += sent == text;
    return n;
  }

  std::filesystem::path dir;
  test_support::FolderSwap folders;
  RecordedPlugin* plugin = nullptr;
  std::unique_ptr<platform::AndroidClasses> previousPlugin;
  std::unique_ptr<platform::DeviceClock> previousClock;
  std::unique_ptr<platform::Engine> engine;
  platform::LogCapture log;
};

}  // namespace quorbit_test
