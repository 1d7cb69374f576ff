#pragma once
// The shipped snake scene with the plug-in recording every call: loaded alone, or (`app`) in the
// whole app from its start scene, entered as the unlock dialog's PLAY does, so the scene
// controller, the audio switches and the shop are the real ones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "../support/FolderSwap.h"
#include "../services/RecordingPlugin.h"
#include "app/Components.h"
#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioController.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "platform/bridge/BridgeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ScreenRoutes.h"
#include "services/Shop.h"
#include "snake/Ball.h"
#include "snake/EndUIController.h"
#include "snake/GameController.h"
#include "snake/ReviveUIController.h"
#include "snake/SnakeMovement.h"
#include "ui/StartSceneMono.h"
#include "ui/StartUI.h"

namespace snake_panels_test {

using GC = Snake::GameController;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

class SnakePanelsTest : public ::testing::Test {
 protected:
  SnakePanelsTest() { Open(); }
  ~SnakePanelsTest() override { Close(); }
  void Open() {
    dir = std::filesystem::temp_directory_path() / ("vexo-snake-revive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    folders.Use(VEXO_TEST_ASSET_DIR, dir);
    platform::Log::SetEchoInfo(false);
    platform::Screen::Set(1080, 1920);
    app::RegisterComponents();
    Quorbit::GameData::Inst().Reset();
    GC::gameState = GC::GameState::A;
    GC::SCORE = 0;
    GC::revived = false;
    Snake::SnakeMovement::invincible = false;
    Shop::canShowAd = true;
    scope.plugin->calls.clear();
    scope.plugin->ints["ifSucFetchIncentivizedVideoWithPlacement"] = 1;
    if (chosenAtHome) ScreenRoutes::Inst().SelectedGameName = [] { return std::string("snake"); };
    engine = std::make_unique<platform::Engine>(scenes);
    engine->System<platform::BridgeSystem>();
    if (app) {
      EXPECT_TRUE(engine->scenes().LoadScene("Start"));
      ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; })) << "no home screen";
      Seconds(0.5);
      Quorbit::StartUI::snakeClick();
      ASSERT_TRUE(Until([] { return GC::Inst() != nullptr; })) << "no snake game";
      Quorbit::SceneStateController* states = Quorbit::GameLoop::mSceneController();
      ASSERT_TRUE(states && dynamic_cast<Quorbit::SnakeState*>(states->GetState())) << "entered as the home entry does";
    } else {
      EXPECT_TRUE(engine->scenes().LoadScene("Snake"));
    }
    Frames(10);
    sm = engine->world().FindWithTag("SnakeManager")->GetComponent<Snake::SnakeMovement>();
  }
  void Close() {
    engine.reset();
    ScreenRoutes::Inst().Clear();
    Shop::canShowAd = false;
    Quorbit::AssetBundleManager::GetInstance().UIObjDic.AssetDic.clear();
    folders.Restore();
    std::filesystem::remove_all(dir);
  }
  // From here on, the whole app.
  void OpenApp() {
    Close();
    app = true;
    Open();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  bool Until(const std::function<bool()>& done, double maxSeconds = 5) {
    for (int i = 0; i < int(maxSeconds * 60) && !done(); ++i) engine->Frame(1.0 / 60);
    return done();
  }
  // The snake dies and the offer has had time to open.
  platform::GameObject* Die() {
    GC::SCORE = 12;
    while (!sm->balls.empty()) sm->RemoveTail();
    Frames(1);
    return Panel();
  }
  // A second into the offer, revive (1) or continue (2) is pressed and the video asked for.
  void AskForTheVideo(platform::GameObject* panel, int button) {
    Seconds(1);
    Tap(panel, button);
    Seconds(0.5);
  }
  // Found through the controller: a tag finds only active objects.
  platform::GameObject* Panel() {
    Snake::ReviveUIController* offer = GC::Inst()->ReviveUI.Get();
    return offer ? offer->gameObject() : nullptr;
  }
  platform::GameObject* Child(platform::GameObject* panel, int index) {
    return panel->transform().GetChild(index)->gameObject();
  }
  void Tap(platform::GameObject* panel, int index) { Child(panel, index)->GetComponent<platform::Button>()->onClick.Invoke(); }
  // The in-play score at the top of the screen, with its pill.
  bool ScoreShown() { return GC::Inst()->ScoreText->gameObject()->activeInHierarchy(); }
  size_t VideosAsked() const { return scope.plugin->ArgsOf("showIncentivizedVideoWithPlacement").size(); }
  std::string SavedRecord() const {
    std::ifstream in(dir / "Resources" / "Data" / "Config.xml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  bool app = false;
  bool chosenAtHome = true;  // as the home entry leaves it, when the scene is loaded alone
  std::filesystem::path scenes = std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes";
  std::filesystem::path dir;
  test_support::FolderSwap folders;
  services_test::PluginScope scope;
  std::unique_ptr<platform::Engine> engine;
  Snake::SnakeMovement* sm = nullptr;
  platform::LogCapture log;
};

// The end panel, reached by a death with no video to offer.
class SnakeEndPanelTest : public SnakePanelsTest {
 protected:
  platform::GameObject* DieForGood(int best, int score) {
    Close();
    Open();
    Quorbit::GameData::Inst().BESTSCORE = GC::BESTSCORE = best;  // as read at the run's start
    scope.plugin->ints["ifSucFetchIncentivizedVideoWithPlacement"] = 0;
    GC::SCORE = score;
    while (!sm->balls.empty()) sm->RemoveTail();
    Frames(2);
    return EndPanel();
  }
  platform::GameObject* EndPanel() {
    Snake::EndUIController* end = GC::Inst() ? GC::Inst()->EndUI.Get() : nullptr;
    return end ? end->gameObject() : nullptr;
  }
  std::string TextOf(platform::GameObject* panel, int holder, int index) {
    return Child(Child(panel, holder), index)->GetComponent<platform::Text>()->text;
  }
};

}  // namespace snake_panels_test
