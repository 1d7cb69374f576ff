#include "platform/tween/TweenSystem.h"

#include <exception>
#include <string>

#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/SkeletonSystem.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"

namespace platform {

// Done, killed, or handed to a sequence that plays it from now on.
bool TweenSystem::Finished(const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->nested_; }

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  // Tweens step after the animators and skeletons, so a tween on an animated property has
  // the last word.
  engine.System<AnimatorSystem>();
  engine.System<SkeletonSystem>();
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) { arriving_.push_back(std::move(tween)); }

int TweenSystem::KillTweensOf(const void* target, bool complete) {
  int killed = 0;
  // Copies: completing a tween may run callbacks that make or kill others.
  for (auto list : {tweens_, arriving_})
    for (const auto& t : list)
      if (t->targetKey_ == target && !Finished(t)) {
        t->Kill(complete);
        ++killed;
      }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  int killed = 0;
  for (auto list : {tweens_, arriving_})
    for (const auto& t : list)
      if (!Finished(t)) {
        t->Kill(complete);
        ++killed;
      }
  return killed;
}

int TweenSystem::Count() const {
  int count = 0;
  for (const auto* list : {&tweens_, &arriving_})
    for (const auto& t : *list) count += Finished(t) ? 0 : 1;
  return count;
}

void TweenSystem::Advance(double deltaTime) {
  tweens_.insert(tweens_.end(), std::make_move_iterator(arriving_.begin()), std::make_move_iterator(arriving_.end()));
  arriving_.clear();
  const double unscaled = engine_.clock().unscaledDeltaTime();
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> t = tweens_[i];  // kept alive while its callbacks run
    if (Finished(t) || t->paused_) continue;
    try {
      t->Advance(t->ignoreTimeScale_ ? unscaled : deltaTime);
    } catch (const std::exception& e) {
      Log::Error(std::string("Tween stopped: ") + e.what());
      t->killed_ = true;
    }
  }
  std::erase_if(tweens_, Finished);
}

}  // namespace platform
