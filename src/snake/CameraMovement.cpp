/*
 * Moves the camera's height with the front ball, holding still while there is no snake to follow.
 */
#include "snake/CameraMovement.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "snake/Ball.h"
#include "snake/SnakeMovement.h"

namespace Snake {

void CameraMovement::Start() { initialCameraPos = transform()->position(); }

void CameraMovement::Update() {
  const platform::GameObject* container = SnakeContainer.Get();
  const SnakeMovement* sm = SM.Get();
  if (!container || !sm || container->transform().childCount() < 1 || sm->balls.empty()) return;
  const float headY = sm->balls.front()->transform()->position().y;
  // The starting position is kept as an offset: a camera that began at y 3 sits 3 above the head.
  const platform::Vec3 goal = initialCameraPos + platform::Vec3{0, headY, 0};
  // A frame of 0.01 s or longer reaches the goal at once; 0.005 s covers half the gap. The cap
  // stops a long frame from overshooting.
  const float t = std::min(1.0f, static_cast<float>(platform::Time::deltaTime()) * 100);
  const platform::Vec3 now = transform()->position();
  transform()->position(now + (goal - now) * t);
}

void CameraMovement::Reflect(platform::ClassBuilder<CameraMovement>& c) {
  c.Field("SnakeContainer", &CameraMovement::SnakeContainer)
      .Field("SM", &CameraMovement::SM)
      .Field("initialCameraPos", &CameraMovement::initialCameraPos);
}

}  // namespace Snake
