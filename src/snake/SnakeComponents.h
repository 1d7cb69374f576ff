#pragma once
// Registration of the snake scene's components.

namespace Snake {

void RegisterSnakeComponents();

}  // namespace Snake
