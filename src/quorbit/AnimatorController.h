#pragma once
// The Quorbit scene's one place to start animations: the player's skeleton, the strike
// effects, the planets' crack animations, the scene shake and the playing screen's cues
// (reached through its "PlayingUI" panel). Pause freezes every one of them; Continue
// restores them, the player at the speed its current animation was started with.
//
// Not the engine's platform::AnimatorController (an animator's state-machine asset).
#include <cstdint>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/GameObject.h"

namespace Quorbit {

class PlayingUI;

class AnimatorController : public platform::Component {
 public:
  // Set when the component is created; nullptr outside the Quorbit scene.
  static AnimatorController* Inst();

  // Player animations by index (PlayerAniPlay).
  static constexpr const char* kFall = "xiajiang";
  static constexpr const char* kIdle = "daiji";
  static constexpr const char* kAttack = "gongji";
  static constexpr const char* kRecover = "gongjiwancheng";

  // Editor references; any may be empty.
  platform::Ref<platform::SkeletonAnimation> m_PlayerAni;
  platform::Ref<platform::SkeletonAnimation> m_EffectAni;
  platform::Ref<platform::SkeletonGraphic> m_NewBestAni;
  platform::Ref<platform::Animator> m_BackgroundAni;
  platform::Ref<platform::Animator> m_PlanetOne;
  platform::Ref<platform::Animator> m_PlanetTwo;
  platform::Ref<platform::Animator> m_ObjectAni;
  platform::Ref<platform::Animator> m_GradeAni;
  platform::Ref<platform::Animator> m_OurGamesAni;

  float mPlayerAniSpeed = 1;        // the player animation's speed, restored after a pause
  bool PlayerAniAttack = false;     // the attack animation is playing
  bool PlayerAniAttackEnd = false;  // the recovery animation is playing

  // 0 falling, 1 idle (looping), 2 attack (speed 2 for a perfect strike, else 3), 3 recovery.
  void PlayerAniPlay(int32_t AniIndex);
  // The strike effect "<SkinIndex>-perfect|-great|-good|-normal" of the group "effect",
  // made under GameMgr's m_SenceRoot.
  void effectAniPlay(int32_t AniIndex, int32_t SkinIndex);
  static std::string EffectName(int32_t AniIndex, int32_t SkinIndex);
  static constexpr const char* kEffectGroup = "effect";
  // Scene shake by the strike force; none below 0.6.
  void ObjectAniPlay();
  // Where "ShakeAni_1" starts for strike force F (normalized time); negative: no shake.
  static float ShakeStartPoint(float F);

  void PerfectAniPlay();
  void NewBestAniPlay();
  void NewBestAniWait();
  void NewBestAniInit();
  void GuidanceAniOnePlay();
  void GuidanceAniTwoPlay();
  void GuidanceAniOneReset();
  void m_Guidance_2AniPlay();
  void UIShakeAniPlay();
  void ScoreAniPlay();
  void PlayingAniReset();
  void PlanetOnePlay();
  void PlanetTwoPlay();
  void PlantOneReset();
  void PlantTwoReset();
  void GradeAniPlay();
  void OurGamesPlay();

  void Pause();
  void Continue();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<AnimatorController>& c);

 private:
  // The playing screen's panel, when it has been made.
  static PlayingUI* Screen();
};

}  // namespace Quorbit
