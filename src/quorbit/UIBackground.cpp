/*
 * Counts down a random delay and instantiates the star template under m_Child, or under itself
 * when that is unset. A missing game manager counts as no game running.
 */
#include "quorbit/UIBackground.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/time/Random.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

void UIBackground::Reflect(platform::ClassBuilder<UIBackground>& c) {
  c.Field("m_Star", &UIBackground::m_Star).Field("m_Child", &UIBackground::m_Child).Field("mTime", &UIBackground::mTime)
      .Field("m_MaxStars", &UIBackground::m_MaxStars);
}

void UIBackground::Start() { mTime = platform::Random::Global().Range(0.0f, 0.5f); }

void UIBackground::Update() {
  GameMgr* mgr = GameMgr::Inst();
  if (mgr && mgr->GameStart) {
    // Repeats every frame of a game, on an empty list after the first; mTime stands still
    // meanwhile.
    mStars.Clear();
    return;
  }
  mTime -= static_cast<float>(platform::Time::deltaTime());
  // While the sky is full mTime stays at or below 0, so a freed place is filled on the next
  // update.
  if (mTime > 0 || mStars.Full(m_MaxStars)) return;
  if (platform::GameObject* star = m_Star.Get()) {
    mStars.Add(gameObject()->world().Instantiate(*star, m_Child ? &m_Child->transform() : transform()));
  }
  mTime = platform::Random::Global().Range(0.0f, 0.5f);
}

}  // namespace Quorbit
