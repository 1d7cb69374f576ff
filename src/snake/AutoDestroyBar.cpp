/*
 * Sizes a bar, drops it if it overlaps a block when it starts, and later removes it once the snake
 * has passed. The overlap test runs once, in Start, so the blocks have to be in place by then.
 */
#include "snake/AutoDestroyBar.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "snake/AutoDestroy.h"
#include "snake/Field.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

void AutoDestroyBar::SetBarSize() { transform()->localScale = transform()->localScale * AspectScale(); }

void AutoDestroyBar::Start() {
  SetBarSize();
  SM = FindSnake();
  const platform::Vec3 at = transform()->position();
  for (const char* tag : {"Box", "SimpleBox"})
    for (const platform::GameObject* block : platform::GameObject::FindGameObjectsWithTag(tag)) {
      const AutoDestroy* box = block->GetComponent<AutoDestroy>();
      const float height = box ? box->Height() : block->transform().lossyScale().y;
      const platform::Vec3 b = block->transform().position();
      // The reach is half a block's height in y but a full height in x: for a block 1 tall, a bar
      // 0.4 up and 0.8 across goes.
      if (std::fabs(b.y - at.y) < height / 2 && std::fabs(b.x - at.x) < height) {
        platform::Engine::Current().world().Destroy(gameObject());
        return;
      }
    }
}

void AutoDestroyBar::Update() {
  if (GameController::gameState != GameController::GameState::A || !SM || !SnakeHasChildren(*SM)) return;
  if (LeftBehind(*SM, transform()->position().y)) platform::Engine::Current().world().Destroy(gameObject());
}

}  // namespace Snake
