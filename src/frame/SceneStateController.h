#pragma once
// Holds the current scene state and moves between them. A switch with a scene load ends
// the old state at once, loads the new state's scene and starts the state in the first
// fixed step after the load has finished.
#include <memory>

#include "frame/ISceneState.h"
#include "platform/scene/SceneManager.h"

namespace Quorbit {

// Where the shared settings panel returns to.
enum class ThisScene : int { Home = 0, Quorbit = 1 };

class SceneStateController {
 public:
  // False when the new state's scene is missing or broken: the switch is refused (logged)
  // and the current state goes on.
  bool SetState(std::unique_ptr<ISceneState> state, bool isLoadScene = true);
  void StateUpdate();
  ISceneState* GetState() const { return mState.get(); }

  ThisScene m_ThisScene = ThisScene::Home;

 private:
  std::unique_ptr<ISceneState> mState;
  std::unique_ptr<ISceneState> mRetired;
  std::shared_ptr<platform::AsyncOperation> mAo;
  bool mIsRunStart = false;
};

}  // namespace Quorbit
