/*
 * Keeps the animators in the order they were added and steps each with the time its update mode
 * asks for. Remove only blanks an entry, so indices hold while Step runs; Advance erases the
 * blanks afterwards.
 */
#include "platform/animation/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "platform/animation/Animator.h"

namespace platform {

void AnimatorSystem::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) { std::replace(animators_.begin(), animators_.end(), animator, static_cast<Animator*>(nullptr)); }

void AnimatorSystem::Advance(double deltaTime) {
  const double unscaled = engine_.clock().unscaledDeltaTime();
  // Fixed up front, so animators added by a step wait for the next call.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    try {
      a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    } catch (const std::exception& e) {
      World::ReportError(a, "Animator", e.what());
    }
  }
  std::erase(animators_, nullptr);
}

}  // namespace platform
