#pragma once
// The stars a backdrop has spawned. Stars recycle when they leave the screen, so past a
// count that fills the sky more spawns would only pile up; the owner stops there.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"

namespace Quorbit {

class SpawnedStars {
 public:
  // True once `limit` spawned stars are alive (stars destroyed meanwhile no longer count).
  bool Full(int32_t limit);
  void Add(platform::GameObject* star);
  bool empty() const { return stars_.empty(); }
  // Destroys every spawned star (the template stays).
  void Clear();

 private:
  std::vector<platform::Ref<platform::GameObject>> stars_;
};

}  // namespace Quorbit
