/*
 * Tracks spawned objects by reference; Full forgets destroyed ones before counting, and Clear
 * skips them when destroying the rest.
 */
#include "quorbit/SpawnedStars.h"

#include "platform/core/World.h"

namespace Quorbit {

bool SpawnedStars::Full(int32_t limit) {
  std::erase_if(stars_, [](const platform::Ref<platform::GameObject>& s) { return !s; });
  // A limit of 0 or less reads as full even with no stars.
  return static_cast<int32_t>(stars_.size()) >= limit;
}

void SpawnedStars::Add(platform::GameObject* star) {
  if (star) stars_.emplace_back(star);
}

void SpawnedStars::Clear() {
  for (const auto& ref : stars_)
    if (platform::GameObject* star = ref.Get()) star->world().Destroy(star);
  stars_.clear();
}

}  // namespace Quorbit
