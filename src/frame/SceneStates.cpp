#include "frame/SceneStates.h"

#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/SceneStateController.h"
#include "knife/GameController.h"
#include "knife/ParamManager.h"
#include "knife/UIController.h"
#include "platform/input/Input.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "quorbit/GameMgr.h"
#include "services/AnalysisMgr.h"

namespace Quorbit {

StartState::StartState(SceneStateController& controller)
    : ISceneState(controller, "Start"), sceneStateController(controller) {}

void StartState::StateUpdate() {
  mWaitTime -= static_cast<float>(platform::Time::deltaTime());
  if (mWaitTime > 0) return;
  SceneStateController& controller = sceneStateController;  // this state ends inside the call
  if (!controller.SetState(std::make_unique<HomeState>(controller), true)) {
    // Without its home screen the game has nowhere to go: it could not start.
    platform::Log::Error("cannot start: the home scene does not load");
    platform::Application::Quit(1);
    return;
  }
  controller.m_ThisScene = ThisScene::Home;
}

void HomeState::StateStart() {
  // Quorbit is the game most often played next, and its scene file is large: it is read and
  // parsed on a worker while the home screen shows, not in the frame the player taps.
  platform::SceneManager::Current().ReadAhead(VexoQuorbitState::kScene);
  // Its manager's bundles, parsed there too: a few milliseconds of the entry's frame.
  AssetBundleManager::GetInstance().ReadAhead(GameMgr::BundlesOpenedAtLoad());
  AssetBundleManager::GetInstance().UnloadKnifeAssetBundle();
  mHomeController = std::make_unique<HomeController>(*this);
}

void HomeState::StateEnd() { mHomeController.reset(); }

void VexoQuorbitState::StateStart() { AssetBundleManager::GetInstance().UnloadKnifeAssetBundle(); }

void SnakeState::StateStart() { AssetBundleManager::GetInstance().UnloadKnifeAssetBundle(); }

void KnifeState::StateStart() {
  if (GameData::Inst().KnifePlayingCount == 0) {
    AnalysisMgr::OnUIFBEvent("KnifeFirstStart");
    AnalysisMgr::OnUIEventNew("Process:GamePlayer:Knife");
  }
  AssetBundleManager::GetInstance().LoadKnifeAssetBundle();
  mUIController = std::make_unique<Knife::UIController>(this);
  mGameController = std::make_unique<Knife::GameController>(*mUIController);
  mUIController->gameController(mGameController.get());
  mUIController->ShowLayer(Knife::UIType::Game);
  Knife::ParamManager::GetInstance().IsPushKnifeGame(true);
}

KnifeState::KnifeState(SceneStateController& controller) : ISceneState(controller, "Knife") {}
KnifeState::~KnifeState() = default;

void KnifeState::StateUpdate() {
  if (mGameController) mGameController->Update();
  if (mUIController) mUIController->Update();
  // Back during a run goes home; the run's score counts for the best score first, as
  // leaving from the end panel would.
  if (mGameController && platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
    Knife::ParamManager& params = Knife::ParamManager::GetInstance();
    if (params.KnifeScore > params.BestScore()) params.BestScore(params.KnifeScore);
    params.NowLevelData(nullptr);
    params.KnifeStage = 0;
    params.KnifeScore = 0;
    SceneStateController& controller = SceneController();
    controller.SetState(std::make_unique<HomeState>(controller), true);  // ends this state
  }
}

void KnifeState::StateEnd() {
  mGameController.reset();
  mUIController.reset();
  Knife::ParamManager::GetInstance().IsPushKnifeGame(false);
}

}  // namespace Quorbit
