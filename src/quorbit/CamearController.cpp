#include "quorbit/CamearController.h"

#include <algorithm>
#include <array>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "quorbit/GameMgr.h"
#include "quorbit/Lerp.h"

namespace Quorbit {

namespace {

// 1 while the game runs, 0 while it is paused (and 1 with no game manager about).
float PauseFactor() {
  GameMgr* mgr = GameMgr::Inst();
  return !mgr || mgr->Pause() ? 1.0f : 0.0f;
}

}  // namespace

void CamearController::Reflect(platform::ClassBuilder<CamearController>& c) {
  c.Field("m_RightCam", &CamearController::m_RightCam)
      .Field("m_LeftCam", &CamearController::m_LeftCam)
      .Field("m_DetailCam", &CamearController::m_DetailCam)
      .Field("camState", &CamearController::camState)
      .Field("mGoalSize", &CamearController::mGoalSize)
      .Field("mTime", &CamearController::mTime);
}

float CamearController::GoalSizeFor(float planetHeight) {
  const float b = planetHeight - 2;
  return std::clamp(16 * b + 34 - b * (b - 1), 60.0f, 101.0f);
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
      const platform::Vec3 goal = GameMgr::Inst() ? GameMgr::Inst()->m_camGoalPos : thisPos;
      if (goal.y > 0)
        trans->position(Lerp(position, thisPos, 0.1f));
      else if (position.y - goal.y > 0)
        trans->position(Lerp(position, goal, 0.15f));
      break;
    }
    case CamState::FlyOne:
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
}

void CamearController::Zoom(float speed, float pause) {
  // Widening the view goes at half speed.
  if (auto* right = m_RightCam.Get(); right && right->fieldOfView < mGoalSize) speed *= 0.5f;
  for (const auto& cam : {m_RightCam, m_LeftCam, m_DetailCam})
    if (auto* c = cam.Get()) c->fieldOfView = Lerp(c->fieldOfView, mGoalSize, speed * pause);
}

}  // namespace Quorbit
