/*
 * Keeps the list of enabled players and steps each one per frame. The list may change while it is
 * being stepped, and the methods share rules that keep the loop valid then.
 */
#include "platform/animation/SkeletonSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/log/Log.h"

namespace platform {

SkeletonSystem::SkeletonSystem(Engine& engine) : engine_(engine) { engine.System<AnimatorSystem>(); }

void SkeletonSystem::Add(SkeletonPlayer* player) {
  if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void SkeletonSystem::Remove(SkeletonPlayer* player) {
  // Blanks the entry instead of erasing it, so indices in a running Advance do not shift.
  std::replace(players_.begin(), players_.end(), player, static_cast<SkeletonPlayer*>(nullptr));
}

void SkeletonSystem::Advance(double deltaTime) {
  const double unscaled = engine_.clock().unscaledDeltaTime();
  // Fixed up front so that players added meanwhile wait; indexing also survives a reallocation by
  // Add.
  const size_t count = players_.size();
  for (size_t i = 0; i < count; ++i) {
    SkeletonPlayer* p = players_[i];
    if (!p) continue;
    // One player's failure is logged and the rest still step.
    try {
      p->Advance(p->unscaledTime ? unscaled : deltaTime);
    } catch (const std::exception& e) {
      Log::Error(std::string("Skeleton animation failed: ") + e.what());
    }
  }
  std::erase(players_, nullptr);
}

}  // namespace platform
