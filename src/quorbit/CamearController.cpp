/*
 * Moves the camera rig and drives its cameras' field of view, one state at a time. Other game
 * parts write camState and mGoalSize. FixedUpdate hands each fixed step to Step, which runs the
 * current state and then widens the view if the player's top would leave the clear area. The only
 * state change a step makes by itself is Strike to Follow. Awake must have run first: it fills
 * trans and the rest position that Reset and Step use.
 */
#include "quorbit/CamearController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "quorbit/GameMgr.h"
#include "quorbit/Lerp.h"

namespace Quorbit {

namespace {

// 1 while the game runs, 0 while it is paused (and 1 with no game manager about).
float PauseFactor() {
  GameMgr* mgr = GameMgr::Inst();
  // A true Pause() gives 1 here, so motion goes on; false freezes whatever is multiplied by it.
  return !mgr || mgr->Pause() ? 1.0f : 0.0f;
}

}  // namespace

void CamearController::Reflect(platform::ClassBuilder<CamearController>& c) {
  c.Field("m_RightCam", &CamearController::m_RightCam)
      .Field("m_LeftCam", &CamearController::m_LeftCam)
      .Field("m_DetailCam", &CamearController::m_DetailCam)
      .Field("camState", &CamearController::camState)
      .Field("mGoalSize", &CamearController::mGoalSize)
      .Field("mTime", &CamearController::mTime)
      .Field("m_Player", &CamearController::m_Player)
      .Field("m_PlayerHeight", &CamearController::m_PlayerHeight)
      .Field("m_ClearTop", &CamearController::m_ClearTop);
}

namespace {
constexpr float kWidestView = 101;  // the zoom goal's cap
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
}  // namespace

// A parabola in planetHeight - 2, held between 60 and the cap. Height 4 gives 32 + 34 - 2 = 64,
// height 6 gives 64 + 34 - 12 = 86, and height 9 gives 104, cut to 101.
float CamearController::GoalSizeFor(float planetHeight) {
  const float b = planetHeight - 2;
  return std::clamp(16 * b + 34 - b * (b - 1), 60.0f, kWidestView);
}

// The outputs count only when this returns true. Refusing m_ClearTop <= 0 and depth <= 0 keeps
// WidenForPlayer from dividing by zero; above may still be negative.
bool CamearController::PlayerAbove(float& above, float& depth) const {
  const platform::GameObject* player = m_Player.Get();
  if (!player || m_ClearTop <= 0) return false;
  const platform::Vec3 at = trans->position(), feet = player->transform().position();
  above = feet.y + m_PlayerHeight - at.y;
  depth = feet.z - at.z;
  return depth > 0;
}

float CamearController::LowestForPlayer() const {
  float above, depth;
  if (!PlayerAbove(above, depth)) return -std::numeric_limits<float>::infinity();
  // The player's top minus the clear height at the widest view: at depth 6 and m_ClearTop 0.62
  // that height is 0.62 * 6 * tan(50.5°), about 4.5 units.
  return trans->position().y + above - m_ClearTop * depth * std::tan(kWidestView / 2 / kDegrees);
}

void CamearController::WidenForPlayer() {
  float above, depth;
  if (!PlayerAbove(above, depth) || above <= 0) return;
  // Solves above = m_ClearTop * depth * tan(view / 2) for the view: 4 units above at depth 6 needs
  // about 94 degrees. The max below only widens, so a wider zoom from the state is kept.
  const float needed = std::min(2 * std::atan(above / (m_ClearTop * depth)) * kDegrees, kWidestView);
  for (const auto& cam : {m_RightCam, m_LeftCam, m_DetailCam})
    if (auto* c = cam.Get()) c->fieldOfView = std::max(c->fieldOfView, needed);
}

void CamearController::Awake() {
  flyPos = {0, 1.5f, -6};
  trans = transform();
  thisPos = trans->position();
  moveSpeed = {0, 8, 0};
  mNormSize = 15;
  camState = CamState::Wait;
  mGoalSize = 60;
}

void CamearController::Reset() {
  camState = CamState::Wait;
  mGoalSize = 60;
  trans->position(thisPos);
  for (const auto& cam : {m_RightCam, m_LeftCam, m_DetailCam})
    if (auto* c = cam.Get()) c->fieldOfView = 60;
}

void CamearController::FixedUpdate() { Step(); }

void CamearController::Step() {
  const float pause = PauseFactor();
  const platform::Vec3 position = trans->position();
  switch (camState) {
    case CamState::Wait:
      break;
    case CamState::Strike: {
      const float force = GameMgr::Inst() ? GameMgr::Inst()->PlayerForce() : 0;
      // Force 2 gives swing 4: the rig heads for y = 8 and leaves Strike once mTime passes 0.4.
      const float swing = force * force;
      mTime += 0.02f;
      trans->position(Lerp(position, {0, swing * 2, -6}, 0.2f * pause));
      if (mTime > swing * 0.1f) {
        mTime = 0;
        camState = CamState::Follow;
      }
      break;
    }
    case CamState::Follow: {
      // Back up towards the rest position first, then down after the crack.
      platform::Vec3 goal = GameMgr::Inst() ? GameMgr::Inst()->m_camGoalPos : thisPos;
      goal.y = std::max(goal.y, LowestForPlayer());
      // A goal above 0 sends the rig to its rest position; otherwise it only sinks, and stays put
      // when already at or below the goal.
      if (goal.y > 0)
        trans->position(Lerp(position, thisPos, 0.1f));
      else if (position.y - goal.y > 0)
        trans->position(Lerp(position, goal, 0.15f));
      break;
    }
    case CamState::FlyOne:
      // A steady rise up to 0.5, then easing towards flyPos at 1.5; above 2 the rig stays where it
      // is.
      if (position.y <= 0.5f)
        trans->position(position + moveSpeed * (static_cast<float>(platform::Time::fixedDeltaTime()) * pause));
      else if (position.y <= 2)
        trans->position(Lerp(position, flyPos, 0.1f * pause));
      Zoom(0.04f, pause);
      break;
    case CamState::FlyTwo:
      trans->position(Lerp(position, thisPos, 0.1f));
      for (const auto& cam : {m_RightCam, m_LeftCam, m_DetailCam})
        if (auto* c = cam.Get()) c->fieldOfView = MoveTowards(c->fieldOfView, mNormSize * 4, 0.2f * pause);
      break;
    case CamState::Crack:
      Zoom(0.1f, pause);
      break;
  }
  WidenForPlayer();
}

// The right camera alone decides the halving, so all three zoom at the same rate.
void CamearController::Zoom(float speed, float pause) {
  // Widening the view goes at half speed.
  if (auto* right = m_RightCam.Get(); right && right->fieldOfView < mGoalSize) speed *= 0.5f;
  for (const auto& cam : {m_RightCam, m_LeftCam, m_DetailCam})
    if (auto* c = cam.Get()) c->fieldOfView = Lerp(c->fieldOfView, mGoalSize, speed * pause);
}

}  // namespace Quorbit
