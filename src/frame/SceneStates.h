/*
 * Defines the states that SceneStateController moves between, each naming its scene to the base
 * class. StartState waits briefly and then switches to HomeState; each state's StateStart prepares
 * the bundles its scene needs. Controllers a state owns are built in StateStart and dropped in
 * StateEnd, so they are null outside that span.
 */
#pragma once
// The app's scene states: the start screen, home, and one per game.
#include <memory>

#include "frame/ISceneState.h"

namespace Knife {
class GameController;
class UIController;
}  // namespace Knife

namespace Quorbit {

class StartState : public ISceneState {
 public:
  explicit StartState(SceneStateController& controller);
  void StateUpdate() override;
  float mWaitTime = 0.1f;
  SceneStateController& sceneStateController;
};

class HomeState;

class HomeController {
 public:
  explicit HomeController(HomeState& state) : mHomeState(state) {}
  void Update() {}
  void End() {}
  HomeState& mHomeState;
};

class HomeState : public ISceneState {
 public:
  explicit HomeState(SceneStateController& controller) : ISceneState(controller, "Home") {}
  void StateStart() override;
  void StateEnd() override;
  std::unique_ptr<HomeController> mHomeController;
};

class VexoQuorbitState : public ISceneState {
 public:
  // Shared with HomeState, which reads this scene ahead, so both use the same name.
  static constexpr const char* kScene = "VexoQuorbit";
  explicit VexoQuorbitState(SceneStateController& controller) : ISceneState(controller, kScene) {}
  void StateStart() override;
};

class SnakeState : public ISceneState {
 public:
  explicit SnakeState(SceneStateController& controller) : ISceneState(controller, "Snake") {}
  void StateStart() override;
};

class KnifeState : public ISceneState {
 public:
  explicit KnifeState(SceneStateController& controller);
  // Defined in the .cpp, where both controller types are complete; unique_ptr cannot delete a type
  // that is only declared.
  ~KnifeState() override;
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override;
  std::unique_ptr<Knife::GameController> mGameController;
  std::unique_ptr<Knife::UIController> mUIController;
};

}  // namespace Quorbit
