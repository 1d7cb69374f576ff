#pragma once
// A scene state owns one scene; exactly one is current (see SceneStateController).
#include <memory>
#include <string>

namespace Quorbit {

class SceneStateController;

class ISceneState {
 public:
  ISceneState(SceneStateController& controller, std::string sceneName)
      : mSceneName(std::move(sceneName)), mController(controller) {}
  virtual ~ISceneState() = default;

  const std::string& SceneName() const { return mSceneName; }
  SceneStateController& SceneController() const { return mController; }

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  // A switch that loads the new state's scene.
  void SetState(std::unique_ptr<ISceneState> state);

 protected:
  std::string mSceneName;
  SceneStateController& mController;
};

}  // namespace Quorbit
