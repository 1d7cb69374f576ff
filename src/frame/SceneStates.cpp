#include "frame/SceneStates.h"

#include "data/GameData.h"
#include "frame/AssetBundleManager.h"
#include "frame/SceneStateController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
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
  // The knife game's controllers, its UI layer and its parameter store join here with the
  // knife game.
}

void KnifeState::StateEnd() {}

}  // namespace Quorbit
