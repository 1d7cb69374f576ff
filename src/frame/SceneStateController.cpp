#include "frame/SceneStateController.h"

#include "platform/log/Log.h"

namespace Quorbit {

void ISceneState::SetState(std::unique_ptr<ISceneState> state) { mController.SetState(std::move(state), true); }

void SceneStateController::SetState(std::unique_ptr<ISceneState> state, bool isLoadScene) {
  if (!state) return;
  // A game whose scene is not there yet must not strand the player on a half-ended
  // screen: refuse the switch and stay in the current state.
  if (isLoadScene && !platform::SceneManager::Current().Exists(state->SceneName())) {
    platform::Log::Error("cannot enter scene \"" + state->SceneName() + "\": it does not exist; staying here");
    return;
  }
  // A state often switches from inside its own StateUpdate, so the old one is kept until
  // the next switch rather than freed under its own feet.
  mRetired = std::move(mState);
  if (mRetired) mRetired->StateEnd();
  mState = std::move(state);
  if (isLoadScene) {
    mAo = platform::SceneManager::Current().LoadSceneAsync(mState->SceneName());
    mIsRunStart = false;
    return;
  }
  mState->StateStart();
  mIsRunStart = true;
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
