/*
 * Doubles the snake's speed while the shield is shown and counts it down in ticks of 0.1 seconds.
 * Enabling starts the ticks, and either the last tick or an early disable ends in Finish, which
 * halves the speed and refills the count. Each tick also renews the snake's invincible flag, or
 * drops it and holds the count while the game is out of state A.
 */
#include "snake/ShieldMessage.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/TextMesh.h"
#include "snake/GameController.h"
#include "snake/SnakeMovement.h"

namespace Snake {

namespace {
constexpr double kTick = 0.1;
constexpr float kShieldSeconds = 5;
}  // namespace

void ShieldMessage::OnEnable() {
  SnakeMovement* sm = SM.Get();
  if (!sm) return;
  speed = sm->speed * 2;
  sm->speed = speed;
  mCounting = true;
  InvokeRepeating("TimeDown", kTick, kTick);
}

// The shield may be hidden before the last tick has run: it still ends at the normal speed,
// ready for the next one.
void ShieldMessage::OnDisable() {
  if (mCounting) Finish();
}

void ShieldMessage::Update() {
  if (platform::TextMesh* text = Time.Get()) text->text = std::to_string(static_cast<int>(std::ceil(num)));
}

void ShieldMessage::TimeDown() {
  SnakeMovement* sm = SM.Get();
  if (GameController::gameState != GameController::GameState::A) {
    SnakeMovement::invincible = false;
    return;
  }
  SnakeMovement::invincible = true;
  if (num > 0) {
    // Here speed is the doubled value. With 14 and num at 0.5 the snake gets 7 + 0.5 * 14 / 2 =
    // 10.5, sliding towards the normal 7.
    if (sm) sm->speed = num > 1 ? speed : speed / 2 + num * speed / 2;
    num -= static_cast<float>(kTick);
  }
  if (num <= 0) {
    SnakeMovement::invincible = false;
    platform::Log::Info("TOENDUI_SO");
    GameController::gameState = GameController::GameState::A;
    Finish();
  }
}

void ShieldMessage::Finish() {
  mCounting = false;
  if (SnakeMovement* sm = SM.Get()) sm->speed = speed / 2;
  CancelInvoke("TimeDown");
  num = kShieldSeconds;
}

void ShieldMessage::Reflect(platform::ClassBuilder<ShieldMessage>& c) {
  c.Field("Time", &ShieldMessage::Time)
      .Field("num", &ShieldMessage::num)
      .Field("SM", &ShieldMessage::SM)
      .Field("speed", &ShieldMessage::speed)
      .Method("TimeDown", &ShieldMessage::TimeDown);
}

}  // namespace Snake
