/*
 * Gives each star a random look and place, then lifts it until it passes the top of its box and is
 * reused from the bottom. Awake stores the scale that later sizes are multiplied with, so it has
 * to come before Start. Movement needs a started game, a camera in FlyOne and Pause() returning
 * true; otherwise the star keeps its place.
 */
#include "quorbit/StarController.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "quorbit/CamearController.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

void StarController::Reflect(platform::ClassBuilder<StarController>& c) {
  c.Field("ThisSpriite", &StarController::ThisSpriite)
      .Field("mMoveSpeed", &StarController::mMoveSpeed)
      .Field("mScale", &StarController::mScale)
      .Method("DestroyStar", &StarController::DestroyStar);
}

void StarController::RandomAlpha() {
  // A renderer set through the reflected field is kept; the lookup only fills an empty one.
  if (!ThisSpriite) ThisSpriite = GetComponent<platform::SpriteRenderer>();
  const float alpha = platform::Random::Global().Range(0.25f, 1.0f);
  if (auto* sprite = ThisSpriite.Get()) sprite->color = {1, 1, 1, alpha};
}

// Taken on waking, so the backdrop can measure the template before it picks a size.
void StarController::Awake() { mScale = transform()->localScale; }

void StarController::Start() {
  RandomAlpha();
  auto& random = platform::Random::Global();
  const float x = random.Range(-kHalfWidth, kHalfWidth);
  const float y = random.Range(-kHalfHeight, kHalfHeight);
  transform()->localPosition = {x, y, 0};
  ChooseSpeedAndSize(false);
}

void StarController::ChooseSpeedAndSize(bool respawn) {
  // Half the stars start fast, to fill the sky at once, and rise slowly after.
  auto& random = platform::Random::Global();
  // The integer Range leaves out its upper end, so k is 0 to 5: three values in six give a small
  // star, two a middle one and one a large one.
  const int k = random.Range(0, 6);
  float speed, size;
  if (k <= 2) {
    // The box is 1.44 high, so 0.5 crosses it in about 3 seconds and 0.05 in about 29.
    speed = respawn ? 0.05f : 0.5f;
    size = random.Range(0.2f, 0.5f);
  } else if (k <= 4) {
    speed = 0.1f;
    size = random.Range(0.25f, 0.6f);
  } else {
    speed = 0.15f;
    size = random.Range(0.4f, kLargestSize);
  }
  mMoveSpeed = {0, speed, 0};
  // Scaled from the stored mScale, not the current scale, so sizes do not compound over respawns:
  // mScale 2 and size 0.5 give 1 every time.
  transform()->localScale = mScale * size;
}

void StarController::Update() {
  GameMgr* mgr = GameMgr::Inst();
  if (!mgr || !mgr->GameStart) return;
  CamearController* camera = mgr->m_Camear.Get();
  if (!camera || camera->camState != CamState::FlyOne) return;
  const float pause = mgr->Pause() ? 1.0f : 0.0f;
  platform::Transform& t = *transform();
  t.localPosition = t.localPosition + mMoveSpeed * (static_cast<float>(platform::Time::deltaTime()) * pause);
  if (t.localPosition.y >= kHalfHeight) {
    RandomAlpha();
    const float x = platform::Random::Global().Range(-kHalfWidth, kHalfWidth);
    // Any overshoot past the top is dropped; the star restarts exactly on the bottom edge.
    t.localPosition = {x, -kHalfHeight, 0};
    ChooseSpeedAndSize(true);
  }
}

void StarController::DestroyStar() { gameObject()->world().Destroy(gameObject()); }

}  // namespace Quorbit
