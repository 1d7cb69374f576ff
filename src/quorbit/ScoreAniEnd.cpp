/*
 * Exposes AniEnd by name and reaches the score animator through the game manager, doing nothing
 * when manager, screen or animator is absent.
 */
#include "quorbit/ScoreAniEnd.h"

#include "quorbit/GameMgr.h"
#include "quorbit/PlayingUI.h"

namespace Quorbit {

void ScoreAniEnd::Reflect(platform::ClassBuilder<ScoreAniEnd>& c) { c.Method("AniEnd", &ScoreAniEnd::AniEnd); }

void ScoreAniEnd::AniEnd() {
  GameMgr* mgr = GameMgr::Inst();
  PlayingUI* screen = mgr ? mgr->PlayingScreen() : nullptr;
  if (screen && screen->m_ScoreAni) screen->m_ScoreAni->enabled(false);
}

}  // namespace Quorbit
