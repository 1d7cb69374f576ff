#pragma once
// The panel shown while a Quorbit game runs: the force bar, the strike area and the pause
// button; the running score, the percentage and grade of the last strike, the perfect-zone
// caption and the first-planet hints. It listens to the player's skeleton: the attack's hit
// event plays the strike's sound, effect and shake and starts the crack.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "ui/UIBase.h"

namespace platform {
class Text;
class Outline;
class Image;
}  // namespace platform

namespace Quorbit {

class SliderController;

class PlayingUI : public UIBase {
 public:
  ~PlayingUI() override;

  platform::Ref<platform::Animator> m_UIShakeAni;         // the panel root
  platform::Ref<platform::SkeletonGraphic> m_PerfectAni;  // "Slider/perfect"
  platform::Ref<platform::SkeletonGraphic> m_PerfectTxtAni;  // "Slider/perfectTxt"
  platform::Ref<platform::Animator> m_ScoreAni;           // "Score"
  platform::Ref<platform::Text> m_TotalScoreText;         // "ScoreBackground/Score/Score"
  platform::Ref<platform::Text> m_PlayerForceText;        // "Score/baiFengBi"
  platform::Ref<platform::Outline> m_OutlineEx;           // "Score/baiFengBi"
  platform::Ref<platform::Image> m_EvaluateImage;         // "Score/pingjia/Image"
  platform::Ref<platform::Animator> m_GuidanceAni;        // "Guidance"
  platform::Ref<platform::Animator> m_Guidance_2Ani;      // "Guidance_2"
  // "perfect", "great", "good", "keeptrying" of the group "quorbitgrade".
  std::array<std::shared_ptr<platform::Sprite>, 4> m_EvaluateSprite;
  platform::Ref<SliderController> m_SliderCon;            // "Slider"
  std::shared_ptr<platform::Prefab> Add2Obj;              // the "+2" marker of "Pre/UI"

  int32_t mCount = 0;       // hit events since the last background change
  int32_t mTotalScore = 0;  // the total last shown
  int32_t mExtraScore = 0;

  void Init() override;
  // Reads the picture group and the prefabs this screen asks for (its "+2" and the strike
  // effects of the skin in use), so play reads no bundle for them; for the scene's load.
  static std::vector<std::shared_ptr<platform::Prefab>> ReadAssetsAhead();
  // The bundle files ReadAssetsAhead opens.
  static std::vector<std::string> BundlesReadAhead();
  void OnShow(const UIParams& param) override;
  void OnHide(bool jumpExitAni, std::function<void()> cb, const UIParams& param) override;

  void Reset();
  // Start the count-up routines (through CoroutineManeged, only while this panel shows).
  void UpdateScoreText();
  void UpdatePlayerForceText();
  void UpdateTotalScoreText();
  void EvaluateText();
  // The running score's text.
  void ShowScore(int32_t value);
  // Index into m_EvaluateSprite for strike force F on a planet of norm N.
  static int EvaluateIndex(float F, float N);
  void PerfectTxtAniPlay();
  void PerfectTxtAniEnd();

  // The strike input: the pointer-down of the strike area.
  void StrikeBtn_OnClick();
  void PauseBtn_OnClick(platform::GameObject& obj);

  // The player's skeleton: an event (the attack's impact) and a finished animation.
  void OnPlayerEvent(platform::TrackEntry& entry, const platform::SkeletonEvent& e);
  void OnPlayerComplete(platform::TrackEntry& entry);

  // The count-up routines (run on CoroutineManeged). Each ends quietly if the panel goes.
  platform::Routine DoUpdateScoreText();
  platform::Routine DoUpdatePlayerForceText();
  platform::Routine DoUpdateTotalScoreText();

 private:
  template <class T>
  platform::Ref<T> Find(const char* path) const;

  // Lives as long as this panel; routines keep a weak copy to notice it has gone.
  std::shared_ptr<int> mAlive = std::make_shared<int>(0);
  platform::Ref<platform::SkeletonAnimation> mListened;
  int mEventToken = 0;
  int mCompleteToken = 0;
};

}  // namespace Quorbit
