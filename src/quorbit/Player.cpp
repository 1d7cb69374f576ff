/*
 * Remembers where the player first stood, so Reset can put it back there, and turns a landing into
 * the WAVE state, the one in which PlayingUI accepts a strike.
 */
#include "quorbit/Player.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

void Player::Init() {
  // Only the first call records the position; a later one would take a moved player's place as its
  // start.
  if (IsInit) return;
  m_StartPos = transform()->position();
  IsInit = true;
}

void Player::Reset() {
  Init();
  transform()->position(m_StartPos);
}

void Player::OnCollisionEnter2D(const platform::Collision2D& collision) {
  GameMgr* game = GameMgr::Inst();
  game->PlayingState = PlayingState::WAVE;
  game->m_Camear->camState = CamState::FlyTwo;
  AnimatorController::Inst()->PlayerAniPlay(1);
  // The planet rises on through the player once it is cracked.
  if (platform::Collider2D* planet = collision.collider.Get()) planet->isTrigger(true);
}

void Player::Reflect(platform::ClassBuilder<Player>& c) {
  c.Field("m_StartPos", &Player::m_StartPos).Field("IsInit", &Player::IsInit);
}

}  // namespace Quorbit
