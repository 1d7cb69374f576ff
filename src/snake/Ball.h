/*
 * Keeps one ball's state and its link to the snake, and reports its extent in y.
 */
#pragma once
// One ball of the snake.
#include "platform/core/GameObject.h"

namespace platform {
class CircleCollider2D;
}

namespace Snake {

class SnakeMovement;

class Ball : public platform::Component {
 public:
  platform::Ref<platform::CircleCollider2D> sphereCollider;
  int value = 0;
  bool killed = false;
  // Null until code outside this class sets it.
  SnakeMovement* snake = nullptr;

  bool Killed() const { return killed; }
  SnakeMovement* Snake() const { return snake; }
  float Radius() const;
  float TopY() const;
  float BottomY() const;

  void Awake() override;
  // A ball switched off and on again starts as not killed.
  void OnEnable() override { killed = false; }

  static void Reflect(platform::ClassBuilder<Ball>& c);
};

}  // namespace Snake
