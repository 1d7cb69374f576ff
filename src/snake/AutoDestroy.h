#pragma once
// A numbered block: the head pushing it from below swells it three steps and bites on the
// fourth (one ball for one point), until the block or the snake is used up.
#include "platform/core/GameObject.h"

namespace platform {
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace Snake {

class SnakeMovement;
class BlocksManager;

class AutoDestroy : public platform::Component {
 public:
  // The largest value with a picture of its own; larger ones show it too.
  static constexpr int kTopPicture = 50;
  static constexpr int kSwellSteps = 3;
  static constexpr float kSwell = 0.0125f;

  SnakeMovement* SM = nullptr;
  BlocksManager* BM = nullptr;
  int life = 1;
  float lifeForColor = 0;
  platform::Ref<platform::TextMesh> thisTextMesh;
  platform::Ref<platform::SpriteRenderer> sprite;
  int maxLifeForRed = 50;
  bool dontMove = false;
  int times = 0;
  bool collion = false;
  platform::Vec3 Loc = platform::Vec3::One();

  void Start() override;
  void Update() override;
  void SetBoxSize();
  void SetBoxColor();
  void UpdateText();
  void OnCollisionStay2D(const platform::Collision2D& collision) override;

  bool IsShieldBlock() const;
  float Height() const;
  // The head is below the block's bottom edge: it pushes from below, not from the side.
  bool FromBelow(const platform::Transform& head) const;

  static void Reflect(platform::ClassBuilder<AutoDestroy>& c);

 private:
  void Burst();
};

}  // namespace Snake
