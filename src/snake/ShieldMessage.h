#pragma once
// The shield's count-down: double speed for five seconds, easing back in the last one.
#include "platform/core/GameObject.h"

namespace platform {
class TextMesh;
}

namespace Snake {

class SnakeMovement;

class ShieldMessage : public platform::Component {
 public:
  platform::Ref<platform::TextMesh> Time;
  float num = 5;
  platform::Ref<SnakeMovement> SM;
  float speed = 8;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void TimeDown();

  static void Reflect(platform::ClassBuilder<ShieldMessage>& c);

 private:
  void Finish();
  bool mCounting = false;
};

}  // namespace Snake
