#pragma once
// What the field's pieces share: the column geometry from the camera and screen, the
// snake found by its tag, and the line below which a piece is left behind for good.
#include "platform/core/Math.h"

namespace Snake {

class SnakeMovement;

// A cell of a generator's grid: column −2 … 2 (or a boundary index for bars), row upwards.
struct GridPos {
  int x = 0, y = 0;
  bool operator==(const GridPos&) const = default;
};

// Half the visible width in world units: five columns of 2 · HalfWidth() / 5 fill it.
float HalfWidth();
// How much wider than the 1080 × 1920 layout the screen is; pieces are scaled by it.
float AspectScale();
SnakeMovement* FindSnake();
// A piece this far below the length label will never be seen again.
inline constexpr float kLeftBehind = 12;
bool LeftBehind(const SnakeMovement& snake, float y);
// The snake's root has objects under it (balls, label, burst).
bool SnakeHasChildren(const SnakeMovement& snake);

}  // namespace Snake
