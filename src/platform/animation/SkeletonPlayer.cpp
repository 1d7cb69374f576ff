/*
 * Builds a skeleton and its animation state lazily: the accessors and Advance all pass through
 * Ready, which rebuilds both when the asset name differs from the one last tried. The cached
 * SkeletonData is shared between players, while the pose and state belong to one.
 */
#include "platform/animation/SkeletonPlayer.h"

#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/animation/SkeletonSystem.h"
#include "platform/core/Engine.h"

namespace platform {

bool SkeletonPlayer::Ready() {
  if (!tried_ || loaded_ != skeletonDataAsset) Initialize(true);
  return skeleton_ != nullptr;
}

Skeleton* SkeletonPlayer::skeleton() { return Ready() ? skeleton_.get() : nullptr; }

AnimationState* SkeletonPlayer::animationState() { return Ready() ? state_.get() : nullptr; }

void SkeletonPlayer::Initialize(bool overwrite) {
  if (tried_ && !overwrite) return;
  // Set before loading, so a name that fails is not tried again on each use, only after it changes
  // or on Initialize(true).
  tried_ = true;
  loaded_ = skeletonDataAsset;
  // The state was built on a reference to the skeleton, so it goes first.
  state_.reset();
  skeleton_.reset();
  data_ = skeletonDataAsset.empty() ? nullptr : SkeletonData::Load(skeletonDataAsset);
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<AnimationState>(*skeleton_);
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
  if (!AnimationName.empty()) state_->SetAnimation(0, AnimationName, loop);
  state_->Update(0);
}

void SkeletonPlayer::Advance(double deltaTime) {
  if (Ready()) state_->Update(deltaTime * timeScale);
}

// The results are dropped here on purpose; the cache keeps them.
void SkeletonPlayer::ReadAhead(const GameObject& root) {
  const auto read = [](const SkeletonPlayer& player) {
    if (!player.skeletonDataAsset.empty()) SkeletonData::Load(player.skeletonDataAsset);  // kept in its cache
  };
  for (const auto* player : root.GetComponentsInChildren<SkeletonAnimation>(true)) read(*player);
  for (const auto* player : root.GetComponentsInChildren<SkeletonGraphic>(true)) read(*player);
}

void SkeletonPlayer::JoinSystem() { Engine::Current().System<SkeletonSystem>().Add(this); }

void SkeletonPlayer::LeaveSystem() { Engine::Current().System<SkeletonSystem>().Remove(this); }

}  // namespace platform
