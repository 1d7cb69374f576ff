#pragma once
// A bar: gone at once if it landed on a block, and once the snake has left it behind.
#include "platform/core/GameObject.h"

namespace Snake {

class SnakeMovement;

class AutoDestroyBar : public platform::Component {
 public:
  SnakeMovement* SM = nullptr;

  void Start() override;
  void Update() override;
  void SetBarSize();

  static void Reflect(platform::ClassBuilder<AutoDestroyBar>&) {}
};

}  // namespace Snake
