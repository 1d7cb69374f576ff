#pragma once
// Steps the enabled skeleton components of one engine in the frame's systems phase, after
// the animators and before the tweens. One enabled during the step starts next frame.
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class SkeletonPlayer;

class SkeletonSystem : public EngineSystem {
 public:
  explicit SkeletonSystem(Engine& engine);

  void Add(SkeletonPlayer* player);
  void Remove(SkeletonPlayer* player);
  void Advance(double deltaTime) override;

 private:
  Engine& engine_;
  std::vector<SkeletonPlayer*> players_;  // nullptr: removed while stepping
};

}  // namespace platform
