#pragma once
// Steps the enabled animators of one engine in the frame's systems phase, after LateUpdate,
// in the order they were enabled. An animator enabled during the step starts next frame.
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  explicit AnimatorSystem(Engine& engine) : engine_(engine) {}

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Advance(double deltaTime) override;

 private:
  Engine& engine_;
  std::vector<Animator*> animators_;  // nullptr: removed while stepping
};

}  // namespace platform
