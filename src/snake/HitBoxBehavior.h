#pragma once
// On every ball: balls stop colliding with each other, the head eats food, and a shielded
// head smashes a block it hits from below in one go.
#include "platform/core/GameObject.h"

namespace Snake {

class SnakeMovement;

class HitBoxBehavior : public platform::Component {
 public:
  SnakeMovement* SM = nullptr;

  void Start() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  // Food is a trigger, so the head passes through what it eats.
  void OnTriggerEnter2D(platform::Collider2D& other) override;

  static void Reflect(platform::ClassBuilder<HitBoxBehavior>&) {}

 private:
  bool IsHead() const;
  void Eat(platform::GameObject& food);
};

}  // namespace Snake
