#pragma once
// The snake: the head climbs by itself and is steered sideways by the drag, its path is
// kept as a trail at least 0.1 apart, and the body balls sit `spacing` apart along it.
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {
class AudioSource;
class ParticleSystem;
class TextMesh;
}  // namespace platform

namespace Snake {

class Ball;
class GameController;

class SnakeMovement : public platform::Component {
 public:
  static constexpr int kReviveBalls = 5;
  // A revived snake starts this far below where it died, clear of what killed it.
  static constexpr float kReviveDrop = 25;

  // The shield is on.
  static inline bool invincible = false;

  float trailResolution = 0.1f;
  float spacing = 0.24f;
  float spacingScale = 1;
  float speed = 7;
  float minSpeed = 4;
  float maxSpeed = 7;
  int bodys = 4;
  std::vector<platform::Vec3> points;
  std::vector<Ball*> balls;  // head first; every entry is a live child of this object
  Ball* mainBall = nullptr;
  int snakeScore = 0;
  platform::Ref<platform::GameObject> Shield, TimeText, Qizhao;
  platform::Ref<GameController> GC;
  platform::Vec2 mousePreviousPos, mouseCurrentPos;
  float rotationSpeed = 2500;
  platform::Ref<platform::ParticleSystem> SnakeParticle;
  platform::Ref<platform::TextMesh> PartAmountTextMesh;
  platform::Ref<platform::GameObject> BodyPrefab;
  float maxX = 0;
  bool move = true;
  bool inputIn = false;
  bool ini = true;
  // The sounds of eating, of a bite out of a block and of the shield coming on.
  platform::Ref<platform::AudioSource> EatAudio, BiteAudio, ShieldAudio;

  void CreateBalls(int ballCount);
  void ContinueCreateBalls(int ballCount);
  void SetMainBall();
  void UpdateSnake();
  void Simple();
  void DisSimple();
  // The last ball goes (a bite); it is gone from `balls` at once and from the scene at the
  // end of the frame.
  void RemoveTail();
  // The balls still in the scene: the root's children less the two that are not balls.
  int LengthShown() const;
  // Plays one of the cues above when the app's sound is on.
  static void PlayCue(const platform::Ref<platform::AudioSource>& cue);

  void Start() override;
  void Update() override;

  static void Reflect(platform::ClassBuilder<SnakeMovement>& c);

 private:
  platform::GameObject* MakeBall(platform::Vec3 instantiateAt, platform::Vec3 placeAt, bool colliderOff);
  void PlaceBody();
  platform::Vec2 PointerWorld() const;
};

}  // namespace Snake
