/*
 * Answers geometry and lookup questions for the snake's pieces afresh on each call, from the main
 * camera, the screen and the tagged snake, and keeps no state between calls.
 */
#include "snake/Field.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
constexpr float kReferenceAspect = 0.5625f;  // the 1080 × 1920 layout
float ScreenAspect() {
  return static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
}
}  // namespace

float HalfWidth() {
  const platform::Camera* camera = platform::Camera::main();
  // The orthographic size is half the visible height, so width over height turns it into half the
  // width; without a camera, 5 is used.
  return (camera ? camera->orthographicSize : 5) * ScreenAspect();
}

// A 1080 × 2160 screen gives 0.5 / 0.5625, about 0.89.
float AspectScale() { return ScreenAspect() / kReferenceAspect; }

SnakeMovement* FindSnake() {
  platform::GameObject* root = platform::GameObject::FindWithTag("SnakeManager");
  return root ? root->GetComponent<SnakeMovement>() : nullptr;
}

bool LeftBehind(const SnakeMovement& snake, float y) {
  // Without a label nothing counts as left behind.
  const platform::TextMesh* label = snake.PartAmountTextMesh.Get();
  return label && label->transform()->position().y - y > kLeftBehind;
}

bool SnakeHasChildren(const SnakeMovement& snake) { return snake.transform()->childCount() > 0; }

}  // namespace Snake
