#pragma once
// A piece of food worth 1 … 5 balls, the larger amounts the likelier.
#include "platform/core/GameObject.h"

namespace Snake {

class SnakeMovement;

class FoodBehavior : public platform::Component {
 public:
  SnakeMovement* SM = nullptr;
  int foodAmount = 1;
  bool eaten = false;  // counted once even when two balls reach it in one step

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

  static void Reflect(platform::ClassBuilder<FoodBehavior>& c);
};

}  // namespace Snake
