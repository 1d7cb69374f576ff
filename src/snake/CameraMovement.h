#pragma once
// The camera follows the head's height almost at once; its x and z stay put.
#include "platform/core/GameObject.h"

namespace Snake {

class SnakeMovement;

class CameraMovement : public platform::Component {
 public:
  platform::Ref<platform::GameObject> SnakeContainer;
  platform::Ref<SnakeMovement> SM;
  platform::Vec3 initialCameraPos;

  void Start() override;
  void Update() override;

  static void Reflect(platform::ClassBuilder<CameraMovement>& c);
};

}  // namespace Snake
