/*
 * Turns a ball's contacts into their effects on the run. Food can arrive as a trigger or as a
 * collision, and both paths lead to Eat, which adds the balls through the snake. Smashing a block
 * moves its remaining life into the score. Balls behind the head take no part in either.
 */
#include "snake/HitBoxBehavior.h"

#include "frame/AudioController.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/AutoDestroy.h"
#include "snake/Ball.h"
#include "snake/FoodBehavior.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

void HitBoxBehavior::Start() { SM = gameObject()->GetComponentInParent<SnakeMovement>(); }

bool HitBoxBehavior::IsHead() const {
  // Also false without a snake or while its list is empty, so callers may use SM freely once this
  // holds.
  return SM && !SM->balls.empty() && SM->balls.front()->gameObject() == gameObject();
}

void HitBoxBehavior::Eat(platform::GameObject& food) {
  FoodBehavior* behavior = food.GetComponent<FoodBehavior>();
  // The flag goes up before the food is destroyed, so another contact with the same food adds no
  // more balls.
  if (!behavior || behavior->eaten) return;
  behavior->eaten = true;
  const int amount = behavior->foodAmount;
  platform::Engine::Current().world().Destroy(&food);
  SM->CreateBalls(amount);
  SnakeMovement::PlayCue(SM->EatAudio);
}

void HitBoxBehavior::OnTriggerEnter2D(platform::Collider2D& other) {
  if (other.gameObject()->CompareTag("Food") && IsHead()) Eat(*other.gameObject());
}

void HitBoxBehavior::OnCollisionEnter2D(const platform::Collision2D& collision) {
  // Contacts would otherwise set the ball spinning.
  if (auto* body = GetComponent<platform::Rigidbody2D>()) body->freezeRotation(true);
  platform::GameObject* other = collision.gameObject.Get();
  if (!other) return;
  if (other->CompareTag("Snake")) {
    // Switches off this pair of colliders from the first touch on.
    platform::Physics2D::IgnoreCollision(collision.collider.Get(), collision.otherCollider.Get());
    return;
  }
  if (other->CompareTag("Food") && IsHead()) {
    Eat(*other);
    return;
  }
  // An unshielded head gets no further here.
  if (!other->CompareTag("Box") || !IsHead() || !SnakeMovement::invincible) return;
  AutoDestroy* box = other->GetComponent<AutoDestroy>();
  if (!box || !box->FromBelow(*transform())) return;
  if (platform::ParticleSystem* burst = SM->SnakeParticle.Get()) {
    burst->Stop();
    // Without a contact point the burst plays where it last stood.
    if (!collision.contacts.empty())
      burst->transform()->position({collision.contacts.front().point.x, collision.contacts.front().point.y, 0});
    burst->Play();
  }
  // The whole remaining life is scored before it is cleared: a block at 7 adds 7.
  GameController::SCORE += box->life;
  box->life = 0;
  const Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
  if (audio && audio->IsShakeOn()) TolvaneGame::Tools::IAP::TolvaneIAPSDK::vibrate(30, 1);
  // Text and colour are refreshed after the change, as they show the life.
  box->UpdateText();
  box->SetBoxColor();
}

}  // namespace Snake
