#include "frame/CoroutineManeged.h"

#include "quorbit/GameMgr.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/RoundData.h"

namespace Quorbit {

namespace {
CoroutineManeged* gInst = nullptr;

// The Quorbit playing screen when it is showing.
Quorbit::PlayingUI* ShowingPlayingScreen() {
  GameMgr* mgr = GameMgr::Inst();
  Quorbit::PlayingUI* screen = mgr ? mgr->PlayingScreen() : nullptr;
  return screen && screen->IsShow ? screen : nullptr;
}

}  // namespace

CoroutineManeged* CoroutineManeged::Inst() { return gInst; }

void CoroutineManeged::Awake() { gInst = this; }

void CoroutineManeged::OnDestroy() {
  if (gInst == this) gInst = nullptr;
}

void CoroutineManeged::AddDelayCoroutine(float time, std::function<void()> cb) {
  StartCoroutine(DelayRoutine(time, std::move(cb)));
}

void CoroutineManeged::PlayingUI() {
  if (Quorbit::PlayingUI* screen = ShowingPlayingScreen()) StartCoroutine(screen->DoUpdatePlayerForceText());
}

void CoroutineManeged::PlayingUI_1() {
  if (Quorbit::PlayingUI* screen = ShowingPlayingScreen()) StartCoroutine(screen->DoUpdateScoreText());
}

void CoroutineManeged::PlayingUI_2() {
  Quorbit::PlayingUI* screen = ShowingPlayingScreen();
  if (!screen) return;
  // The count-up's first step shows at once; the total is then settled and shown whole,
  // and the later steps catch the text up to it.
  StartCoroutine(screen->DoUpdateTotalScoreText());
  screen->mTotalScore = RoundData::Inst().TotalScore;
  screen->ShowScore(screen->mTotalScore);
}

platform::Routine CoroutineManeged::DelayRoutine(float time, std::function<void()> cb) {
  co_await platform::WaitForSeconds{time};
  if (cb) cb();
}

}  // namespace Quorbit
