/*
 * Runs the force bar in fixed steps, picking the work by the game's PlayingState: FLY slides the
 * norm marker, WAVE swings the value, and other states leave both alone. ResetSlider zeroes the
 * value and measures how far the marker has to travel; SlideMarker takes its step from that
 * distance. The game's mNormForceSginPos must therefore hold the new target before ResetSlider is
 * called.
 */
#include "quorbit/SliderController.h"

#include <cmath>

#include "platform/ui/Slider.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

namespace {
// The bar value at the bottom rises this much per unit of time, so it never stalls at 0.
constexpr float kBaseSpeed = 0.2f;
// Time added per FixedUpdate call, whatever the real step is.
constexpr float kFixedStep = 0.02f;
}  // namespace

void SliderController::Init() {
  if (IsInit) return;
  mStartPos = m_NormForceSgin->transform().localPosition;
  IsInit = true;
  WaveDirection = 1;
  mValue = 0;
  // The bar is 1000 units tall, so a norm of 0.3 gives 300. ResetSlider overwrites this with the
  // measured distance.
  posDifference = GameMgr::Inst()->NormForce() * 1000;
}

void SliderController::ResetSlider() {
  Init();
  GameMgr* game = GameMgr::Inst();
  platform::Transform& marker = m_NormForceSgin->transform();
  if (game->PlayingState == PlayingState::WAIT) marker.localPosition = mStartPos;
  mValue = 0;
  ShowValue(0);
  posDifference = std::fabs(marker.localPosition.y - game->mNormForceSginPos.y);
}

void SliderController::SliderFull() { ShowValue(1); }

void SliderController::FixedUpdate() {
  GameMgr* game = GameMgr::Inst();
  if (!game) return;
  if (game->PlayingState == PlayingState::FLY) SlideMarker();
  else if (game->PlayingState == PlayingState::WAVE) Wave();
}

void SliderController::SlideMarker() {
  platform::Transform& marker = m_NormForceSgin->transform();
  const platform::Vec3 target = GameMgr::Inst()->mNormForceSginPos;
  const platform::Vec3 toTarget = target - marker.localPosition;
  const float distance = toTarget.Length();
  // A tenth of the whole way per step gives constant speed and about ten steps: 400 units move 40
  // at a time. The last step lands on the target exactly, which also avoids dividing by a zero
  // distance.
  const float maxStep = posDifference * 0.1f;
  marker.localPosition = distance <= maxStep || distance == 0
                             ? target
                             : marker.localPosition + toTarget * (maxStep / distance);
}

void SliderController::Wave() {
  const GameMgr* game = GameMgr::Inst();
  const float v = mValue;
  // The turn comes one step after an end is passed, so mValue can briefly lie slightly outside 0
  // to 1.
  if (v >= 1) WaveDirection = -1;
  else if (v <= 0) WaveDirection = 1;
  const float running = game->Pause() ? 1.0f : 0.0f;
  // Speed grows linearly from kBaseSpeed at 0 to ForceWaveSpeed() at 1. With a wave speed of 1.2
  // and v at 0.5 it is 0.7, a step of 0.014. Pause() returning true lets the bar move; false holds
  // it.
  mValue = v + ((game->ForceWaveSpeed() - kBaseSpeed) * v + kBaseSpeed) * float(WaveDirection) * kFixedStep * running;
  ShowValue(mValue);
}

void SliderController::ShowValue(float v) {
  if (m_Slider) m_Slider->value(v);
}

void SliderController::Reflect(platform::ClassBuilder<SliderController>& c) {
  c.Field("m_Slider", &SliderController::m_Slider).Field("m_NormForceSgin", &SliderController::m_NormForceSgin);
}

}  // namespace Quorbit
