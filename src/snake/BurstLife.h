#pragma once
// A burst let go by its block: it goes once its particles have died.
#include "platform/core/GameObject.h"

namespace Snake {

class BurstLife : public platform::Component {
 public:
  void Update() override;
  static void Reflect(platform::ClassBuilder<BurstLife>&) {}
};

}  // namespace Snake
