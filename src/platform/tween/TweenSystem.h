#pragma once
// Owns the playing tweens of one engine and steps them in the frame's systems phase, in
// the order they were made. Tweens made during a step start in the next frame.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Tween;

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);

  void Add(std::shared_ptr<Tween> tween);
  int KillTweensOf(const void* target, bool complete);
  int KillAll(bool complete = false);
  // Top-level tweens still playing or paused (a sequence counts once).
  int Count() const;

  void Advance(double deltaTime) override;

 private:
  static bool Finished(const std::shared_ptr<Tween>& t);

  Engine& engine_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> arriving_;  // made since the last step
};

}  // namespace platform
