/*
 * Draws the food's amount at start and writes it on its label, then removes the food once the
 * snake has passed it or a collider enters its trigger. Adding the balls is left to the head's
 * HitBoxBehavior.
 */
#include "snake/FoodBehavior.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/TextMesh.h"
#include "snake/BlocksManager.h"
#include "snake/Field.h"
#include "snake/SnakeMovement.h"

namespace Snake {

void FoodBehavior::Start() {
  SM = FindSnake();
  const int r = Between(1, 10);
  // A draw of 5, 6 or 7 gives 4, while 1 and 2 stand for themselves.
  foodAmount = r >= 8 ? 5 : r >= 5 ? 4 : r >= 3 ? 3 : r;
  if (auto* text = gameObject()->GetComponentInChildren<platform::TextMesh>()) text->text = std::to_string(foodAmount);
}

void FoodBehavior::Update() {
  if (SM && SnakeHasChildren(*SM) && LeftBehind(*SM, transform()->position().y))
    platform::Engine::Current().world().Destroy(gameObject());
}

void FoodBehavior::OnTriggerEnter2D(platform::Collider2D&) { platform::Engine::Current().world().Destroy(gameObject()); }

void FoodBehavior::Reflect(platform::ClassBuilder<FoodBehavior>& c) { c.Field("foodAmount", &FoodBehavior::foodAmount); }

}  // namespace Snake
