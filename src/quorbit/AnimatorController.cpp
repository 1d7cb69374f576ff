/*
 * Starts the game's animations by name on the player, the planets, the strike effects and the
 * playing screen. Targets are looked up at each call and a missing one is skipped, so callers need
 * not check that the scene is complete. Widgets of the playing screen are reached through GameMgr.
 * Pause zeroes the playback speeds and Continue puts them back; PlayerAniPlay records the player's
 * speed for that purpose, while the others return to 1.
 */
#include "quorbit/AnimatorController.h"

#include <string>

#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/log/Log.h"
#include "quorbit/GameMgr.h"
#include "quorbit/PlayingUI.h"

namespace Quorbit {

namespace {

// Set in Awake and cleared in OnDestroy, so Inst gives null outside that span and callers have to
// check.
AnimatorController* gInst = nullptr;

// Starts the animation on track 0. With `clear` the running tracks are dropped first, so nothing
// of them carries over.
void PlayOnce(const platform::Ref<platform::SkeletonGraphic>& graphic, const char* animation, bool loop, bool clear) {
  platform::SkeletonGraphic* g = graphic.Get();
  platform::AnimationState* state = g ? g->animationState() : nullptr;
  if (!state) return;
  if (clear) state->ClearTracks();
  state->SetAnimation(0, animation, loop);
}

void Trigger(const platform::Ref<platform::Animator>& animator, const char* trigger) {
  if (auto* a = animator.Get()) a->SetTrigger(trigger);
}

// Time 0 makes a state that is already playing start over.
void PlayState(const platform::Ref<platform::Animator>& animator, const char* state) {
  if (auto* a = animator.Get()) a->Play(state, -1, 0);
}

// Pause and Continue share one list: zero what moves, or restore what was zeroed.
void Freeze(float& speed) {
  // The old speed is not kept here, so Continue has to supply it.
  if (speed != 0) speed = 0;
}
void Thaw(float& speed, float to) {
  // Only a stopped speed is replaced. If PlayerAniPlay starts an attack at 3 during a pause,
  // Continue leaves the 3 alone.
  if (speed == 0) speed = to;
}

}  // namespace

AnimatorController* AnimatorController::Inst() { return gInst; }

void AnimatorController::Reflect(platform::ClassBuilder<AnimatorController>& c) {
  c.Field("m_PlayerAni", &AnimatorController::m_PlayerAni)
      .Field("m_EffectAni", &AnimatorController::m_EffectAni)
      .Field("m_NewBestAni", &AnimatorController::m_NewBestAni)
      .Field("m_BackgroundAni", &AnimatorController::m_BackgroundAni)
      .Field("m_PlanetOne", &AnimatorController::m_PlanetOne)
      .Field("m_PlanetTwo", &AnimatorController::m_PlanetTwo)
      .Field("m_ObjectAni", &AnimatorController::m_ObjectAni)
      .Field("m_GradeAni", &AnimatorController::m_GradeAni)
      .Field("m_OurGamesAni", &AnimatorController::m_OurGamesAni)
      .Field("mPlayerAniSpeed", &AnimatorController::mPlayerAniSpeed)
      .Field("PlayerAniAttack", &AnimatorController::PlayerAniAttack)
      .Field("PlayerAniAttackEnd", &AnimatorController::PlayerAniAttackEnd);
}

void AnimatorController::Awake() {
  gInst = this;
  // The player's skeleton is built with the scene, not by the skin switch in the first frame of play.
  if (auto* player = m_PlayerAni.Get()) player->skeleton();
}

void AnimatorController::Start() {
  // Kept off until the first ObjectAniPlay, which enables it.
  if (auto* shake = m_ObjectAni.Get()) shake->enabled(false);
}

void AnimatorController::OnDestroy() {
  // Another instance may have taken the pointer in its own Awake; the check keeps this one from
  // clearing it.
  if (gInst == this) gInst = nullptr;
}

// Asked for afresh at each use instead of being stored, so a screen that has come or gone since is
// noticed. Null without a GameMgr.
PlayingUI* AnimatorController::Screen() {
  GameMgr* mgr = GameMgr::Inst();
  return mgr ? mgr->PlayingScreen() : nullptr;
}

// Chooses the animation, speed and flags first and applies them together, so no flag lingers from
// the previous call. An index other than 1, 2 or 3 plays the fall once at speed 1 with both flags
// false.
void AnimatorController::PlayerAniPlay(int32_t AniIndex) {
  platform::SkeletonAnimation* player = m_PlayerAni.Get();
  platform::AnimationState* state = player ? player->animationState() : nullptr;
  if (!state) return;
  const char* animation = kFall;
  bool loop = false;
  float speed = 1;
  bool attack = false, attackEnd = false;
  switch (AniIndex) {
    case 1:
      animation = kIdle;
      loop = true;
      break;
    case 2: {
      // A perfect strike swings slower so it can be seen.
      GameMgr* mgr = GameMgr::Inst();
      animation = kAttack;
      // The force has to be exactly 1 for the slower swing; 0.99, or no GameMgr at all, gives 3.
      speed = mgr && mgr->PlayerForce() == 1.0f ? 2.0f : 3.0f;
      attack = true;
      break;
    }
    case 3:
      animation = kRecover;
      speed = 0.5f;
      attackEnd = true;
      break;
    default:
      break;
  }
  state->ClearTracks();
  state->SetAnimation(0, animation, loop);
  // Kept apart from timeScale because Pause zeroes that one, and Continue reads the speed back
  // from here.
  mPlayerAniSpeed = speed;
  player->timeScale = speed;
  PlayerAniAttack = attack;
  PlayerAniAttackEnd = attackEnd;
  // No time passes in this step, so the new animation still begins at its start.
  state->Update(0);
}

// Builds the asset name from skin and grade: skin 3 with index 1 gives "3-great". An index outside
// 0..3 adds no suffix and gives just "3".
std::string AnimatorController::EffectName(int32_t AniIndex, int32_t SkinIndex) {
  static constexpr const char* kSuffix[] = {"-perfect", "-great", "-good", "-normal"};
  std::string name = std::to_string(SkinIndex);
  if (AniIndex >= 0 && AniIndex < 4) name += kSuffix[AniIndex];
  return name;
}

void AnimatorController::effectAniPlay(int32_t AniIndex, int32_t SkinIndex) {
  auto effect = FactoryManager::assetFactory().LoadQuorbitGameObject(kEffectGroup, EffectName(AniIndex, SkinIndex));
  if (!effect) return;
  GameMgr* mgr = GameMgr::Inst();
  platform::Transform* parent = mgr && mgr->m_SenceRoot ? &mgr->m_SenceRoot->transform() : nullptr;
  platform::GameObject* made = effect->Instantiate(parent);
  // Set after Instantiate, so it replaces the position saved in the asset and counts from the
  // parent.
  if (made) made->transform().localPosition = {0, -0.5f, 0.1f};
}

float AnimatorController::ShakeStartPoint(float F) {
  if (F == 1.0f) return 0;
  if (F >= 0.9f) return 0.33f;
  if (F >= 0.8f) return 0.5f;
  if (F >= 0.7f) return 0.67f;
  if (F >= 0.6f) return 0.84f;
  return -1;
}

void AnimatorController::ObjectAniPlay() {
  platform::Animator* shake = m_ObjectAni.Get();
  if (!shake) return;
  if (!shake->enabled()) shake->enabled(true);
  GameMgr* mgr = GameMgr::Inst();
  // Without a GameMgr the force counts as 0, which ends in no shake.
  const float start = ShakeStartPoint(mgr ? mgr->PlayerForce() : 0);
  if (start < 0) return;
  // A stronger strike starts earlier and so plays more of the shake.
  shake->Play("ShakeAni_1", 0, start);
  // Reached only when the shake plays, so a strike below 0.6 leaves the background still as well.
  if (auto* background = m_BackgroundAni.Get()) background->Play("BackgroundAni", -1, 0);
}

void AnimatorController::PerfectAniPlay() {
  if (PlayingUI* screen = Screen()) PlayOnce(screen->m_PerfectAni, "jin du tiao", false, true);
}

// These three use track 0 of the same skeleton, so each replaces the one before. Only the wait
// loops, and it runs until another is started.
void AnimatorController::NewBestAniPlay() { PlayOnce(m_NewBestAni, "tan chu", false, false); }
void AnimatorController::NewBestAniWait() { PlayOnce(m_NewBestAni, "dai ji", true, false); }
void AnimatorController::NewBestAniInit() { PlayOnce(m_NewBestAni, "xiaoshi", false, false); }

void AnimatorController::GuidanceAniOnePlay() {
  if (PlayingUI* screen = Screen()) Trigger(screen->m_GuidanceAni, "One");
}
void AnimatorController::GuidanceAniTwoPlay() {
  if (PlayingUI* screen = Screen()) Trigger(screen->m_GuidanceAni, "Two");
}
void AnimatorController::GuidanceAniOneReset() {
  if (PlayingUI* screen = Screen()) Trigger(screen->m_GuidanceAni, "Reset");
}

void AnimatorController::m_Guidance_2AniPlay() {
  PlayingUI* screen = Screen();
  platform::Animator* hint = screen ? screen->m_Guidance_2Ani.Get() : nullptr;
  if (!hint) return;
  // A hint already showing is not restarted by further refused taps.
  if (!hint->GetCurrentAnimatorStateInfo(0).IsName("GuidanceAni_2")) hint->Play("GuidanceAni_2", 0, 0);
}

void AnimatorController::UIShakeAniPlay() {
  if (PlayingUI* screen = Screen()) Trigger(screen->m_UIShakeAni, "Play");
}

void AnimatorController::ScoreAniPlay() {
  PlayingUI* screen = Screen();
  platform::Animator* score = screen ? screen->m_ScoreAni.Get() : nullptr;
  if (!score) return;
  if (!score->enabled()) score->enabled(true);
  GameMgr* mgr = GameMgr::Inst();
  // The animator is enabled above even when the game has not started, but the animation itself
  // waits for GameStart.
  if (mgr && mgr->GameStart) score->Play("pingfendonghua", -1, 0);
}

// Speed 0 is what Thaw looks for, so Continue sets both going again even if no Pause came before.
// Until then ScoreAniPlay can restart the score's state but not move it, since it leaves the speed
// alone.
void AnimatorController::PlayingAniReset() {
  PlayingUI* screen = Screen();
  if (!screen) return;
  // Both held on their first frame until the next Continue.
  if (auto* score = screen->m_ScoreAni.Get()) {
    score->Play("pingfendonghua", 0, 0);
    score->speed = 0;
  }
  if (auto* shake = screen->m_UIShakeAni.Get()) {
    shake->Play("PerfectAni", 0, 0);
    shake->speed = 0;
  }
}

void AnimatorController::PlanetOnePlay() {
  // Returning here skips the sound too, so it is never heard without a planet to crack.
  if (!m_PlanetOne) return;
  m_PlanetOne->Play("PlanetCrackAnimator", -1, 0);
  if (AudioController* audio = AudioController::Inst()) audio->PlayDown_floor_Audio();
}

void AnimatorController::PlanetTwoPlay() {
  if (!m_PlanetTwo) return;
  m_PlanetTwo->Play("PlanetCrackAnimatorTwo", -1, 0);
  if (AudioController* audio = AudioController::Inst()) audio->PlayDown_floor_Audio();
}

void AnimatorController::PlantOneReset() { PlayState(m_PlanetOne, "idle"); }
void AnimatorController::PlantTwoReset() { PlayState(m_PlanetTwo, "idle"); }

void AnimatorController::GradeAniPlay() { Trigger(m_GradeAni, "Play"); }

void AnimatorController::OurGamesPlay() {
  if (auto* games = m_OurGamesAni.Get()) {
    games->enabled(true);
    games->Play("OurGamesAni", -1, 0);
  }
}

// Stops animations by speed instead of disabling them, so each holds its place. A second Pause
// changes nothing, as the speeds are already 0. m_BackgroundAni, m_NewBestAni, m_GradeAni and
// m_OurGamesAni are not covered and keep running.
void AnimatorController::Pause() {
  if (auto* player = m_PlayerAni.Get()) Freeze(player->timeScale);
  if (auto* effect = m_EffectAni.Get(); effect && effect->gameObject()->activeSelf()) Freeze(effect->timeScale);
  PlayingUI* screen = Screen();
  if (screen) {
    if (auto* g = screen->m_PerfectAni.Get()) Freeze(g->timeScale);
    if (auto* g = screen->m_PerfectTxtAni.Get()) Freeze(g->timeScale);
  }
  for (const auto& animator : {m_PlanetOne, m_PlanetTwo, m_ObjectAni})
    if (auto* a = animator.Get()) Freeze(a->speed);
  if (screen)
    for (const auto& animator : {screen->m_ScoreAni, screen->m_GuidanceAni, screen->m_UIShakeAni})
      if (auto* a = animator.Get()) Freeze(a->speed);
}

// Has to cover the same targets as Pause, since one that is only frozen would stay stopped. Apart
// from the player, a target comes back at speed 1 whatever it ran at before. Without a Pause this
// does nothing to targets that are moving.
void AnimatorController::Continue() {
  // The player resumes at the speed its animation was started with (the attack's 2 or 3).
  if (auto* player = m_PlayerAni.Get()) Thaw(player->timeScale, mPlayerAniSpeed);
  if (auto* effect = m_EffectAni.Get(); effect && effect->gameObject()->activeSelf()) Thaw(effect->timeScale, 1);
  PlayingUI* screen = Screen();
  if (screen) {
    if (auto* g = screen->m_PerfectAni.Get()) Thaw(g->timeScale, 1);
    if (auto* g = screen->m_PerfectTxtAni.Get()) Thaw(g->timeScale, 1);
  }
  for (const auto& animator : {m_PlanetOne, m_PlanetTwo, m_ObjectAni})
    if (auto* a = animator.Get()) Thaw(a->speed, 1);
  if (screen)
    for (const auto& animator : {screen->m_ScoreAni, screen->m_GuidanceAni, screen->m_UIShakeAni})
      if (auto* a = animator.Get()) Thaw(a->speed, 1);
}

}  // namespace Quorbit
