#pragma once
// The Quorbit backdrop on the canvas: spawns drifting stars every 0 to 0.5 s while no game
// runs, up to m_MaxStars, and clears them when a game starts (they would stand frozen over
// it).
#include <cstdint>

#include "platform/core/GameObject.h"
#include "quorbit/SpawnedStars.h"

namespace Quorbit {

class UIBackground : public platform::Component {
 public:
  platform::Ref<platform::GameObject> m_Star;   // the star template
  platform::Ref<platform::GameObject> m_Child;  // parent of the new stars
  float mTime = 0;
  int32_t m_MaxStars = 120;  // enough to fill the sky between games

  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<UIBackground>& c);

 private:
  SpawnedStars mStars;
};

}  // namespace Quorbit
