#pragma once
// Revive and level bookkeeping of one game. Only ReviveCount and PlayerLevel are read.
#include <cstdint>

#include "platform/core/GameObject.h"

namespace Quorbit {

class LevelController : public platform::Component {
 public:
  // Set when the component is created; nullptr outside the Quorbit scene.
  static LevelController* Inst();

  int32_t PlayerLevel = 0;
  int32_t ThisRoundStartLevel = 0;
  int32_t ThisRoundPlanetCount = 0;
  int32_t ThisRoundPlanetIndex = 0;
  int32_t ReviveCount = 0;  // revives used in this game: 0 or 1

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<LevelController>&) {}
};

}  // namespace Quorbit
