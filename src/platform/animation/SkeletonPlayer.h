#pragma once
// What both skeleton components share: the skeleton named by skeletonDataAsset
// (assets/Skeletons/<name>.skel.json), posed by its animation state, stepped by the
// SkeletonSystem after LateUpdate on scaled time (or unscaled, unscaledTime) times
// timeScale. It loads on first use and again when skeletonDataAsset changes, then wears
// initialSkinName and plays AnimationName on track 0.
#include <memory>
#include <string>

#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Reflection.h"

namespace platform {

class GameObject;

class SkeletonPlayer {
 public:
  SkeletonPlayer() = default;
  SkeletonPlayer(const SkeletonPlayer&) = delete;
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
  virtual ~SkeletonPlayer() = default;

  std::string skeletonDataAsset;
  std::string initialSkinName;
  std::string AnimationName;
  bool loop = false;
  float timeScale = 1;
  bool unscaledTime = false;

  // nullptr while skeletonDataAsset names nothing loadable.
  Skeleton* skeleton();
  AnimationState* animationState();
  // Whether the skeleton is built yet (it is at the first use, or when asked for ahead).
  bool built() const { return skeleton_ != nullptr; }
  // Loads the data again (and starts over) even when the name has not changed.
  void Initialize(bool overwrite = false);

  // The skeleton system's step.
  void Advance(double deltaTime);

  // Reads the skeleton data that every player under `root` names, asleep ones included, so
  // none is read at its first use; for a scene's load.
  static void ReadAhead(const GameObject& root);

 protected:
  template <class T>
  static void ReflectPlayer(ClassBuilder<T>& c) {
    c.Field("skeletonDataAsset", &SkeletonPlayer::skeletonDataAsset)
        .Field("initialSkinName", &SkeletonPlayer::initialSkinName)
        .Field("AnimationName", &SkeletonPlayer::AnimationName)
        .Field("loop", &SkeletonPlayer::loop)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Field("unscaledTime", &SkeletonPlayer::unscaledTime);
  }
  // For the components' OnEnable / OnDisable.
  void JoinSystem();
  void LeaveSystem();

 private:
  bool Ready();

  std::string loaded_;
  bool tried_ = false;
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace platform
