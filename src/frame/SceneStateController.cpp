#include "frame/SceneStateController.h"

#include "platform/log/Log.h"

namespace Quorbit {

void ISceneState::SetState(std::unique_ptr<ISceneState> state) { mController.SetState(std::move(state), true); }

bool SceneStateController::SetState(std::unique_ptr<ISceneState> state, bool isLoadScene) {
  if (!state) return false;
  // The scene is read and checked before the current state ends: a game whose scene is
  // missing or damaged must not strand the player on a half-ended screen.
  std::shared_ptr<platform::AsyncOperation> load;
  if (isLoadScene) {
    load = platform::SceneManager::Current().LoadSceneAsync(state->SceneName());
    if (load->failed) {
      platform::Log::Error("cannot enter scene \"" + state->SceneName() + "\"; staying here");
      return false;
    }
  }
  // A state often switches from inside its own StateUpdate, so the old one is kept until
  // the next switch rather than freed under its own feet.
  mRetired = std::move(mState);
  if (mRetired) mRetired->StateEnd();
  mState = std::move(state);
  if (isLoadScene) {
    mAo = std::move(load);
    mIsRunStart = false;
    return true;
  }
  mState->StateStart();
  mIsRunStart = true;
  return true;
}

void SceneStateController::StateUpdate() {
  if (mAo && !mAo->isDone) return;
  if (!mIsRunStart && mAo && mAo->isDone) {
    mIsRunStart = true;
    mState->StateStart();
  }
  if (mState) mState->StateUpdate();
}

}  // namespace Quorbit
