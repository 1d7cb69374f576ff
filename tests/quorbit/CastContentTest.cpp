// The shipped Quorbit content against the names the game code relies on: the player's
// skeleton, the playing screen's bundle and its animators, the strike effects and the sounds
// of the persistent object. Runs the real scenes from the built assets.
#include <gtest/gtest.h>

#include "QuorbitAppFixture.h"
#include "frame/FactoryManager.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonData.h"
#include "platform/assets/AssetBundle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/SliderController.h"

namespace quorbit_test {
namespace {

// Checks names that the game looks up as plain strings. A mismatch between code and content would
// compile without complaint, so these tests load the content and ask for the names.
class CastContentTest : public QuorbitAppFixture {
 protected:
  // Other suites load their own skeletons and controllers under the same names: neither
  // side may see the other's.
  CastContentTest() { ForgetLoadedData(); }
  ~CastContentTest() override { ForgetLoadedData(); }
  // The caches are static and outlive a fixture, so they are emptied both before and after a test.
  // Skeletons, controllers, clips and sprites are cleared together.
  static void ForgetLoadedData() {
    platform::SkeletonData::ClearCache();
    platform::AnimatorController::ClearCache();
    platform::AnimationClip::ClearCache();
    platform::Sprite::ClearCache();
  }
  // Looks in the first layer only. A controller that fails to load or has no layers counts as
  // lacking the state, and index 0 is a valid find, hence the comparison with >= 0.
  static bool HasState(const std::string& controller, const char* state) {
    auto data = platform::AnimatorController::Load(controller);
    return data && !data->layers.empty() && data->layers[0].FindState(state) >= 0;
  }
  static bool HasParameter(const std::string& controller, const char* name) {
    auto data = platform::AnimatorController::Load(controller);
    return data && data->FindParameter(name) >= 0;
  }
  // Accepts a missing animator and returns an empty name instead of reading through a null
  // pointer.
  static std::string ControllerOf(platform::Animator* animator) { return animator ? animator->controller : ""; }
};

TEST_F(CastContentTest, ThePlayerSkeletonHasItsAnimationsSkinsAndOneHitHalfWayIntoTheAttack) {
  auto player = platform::SkeletonData::Load("Player");
  ASSERT_TRUE(player);
  for (const char* name : {"xiajiang", "daiji", "gongji", "gongjiwancheng"})
    EXPECT_TRUE(player->FindAnimation(name)) << name;
  const auto* attack = player->FindAnimation("gongji");
  ASSERT_TRUE(attack);
  // Exactly one event, so that one attack lands one hit.
  ASSERT_EQ(attack->events.size(), 1u);
  EXPECT_EQ(attack->events[0].name(), "hit");
  // The event time is taken as a share of the attack's length, so a change of tempo alone does not
  // matter; shares from 0.55 to 0.65 pass.
  EXPECT_NEAR(attack->events[0].time / attack->duration, 0.6, 0.05);
  for (const char* skin : {"skin-0", "skin-1", "skin-2"}) {
    const platform::Skin* found = player->FindSkin(skin);
    ASSERT_TRUE(found) << skin;
    // A skin can be found by name and still lack its pictures, so the sprite of every attachment
    // is checked too.
    for (const auto& [slot, attachments] : found->attachments)
      for (const auto& [name, region] : attachments) EXPECT_TRUE(region.sprite) << skin << " " << region.spriteName;
  }
}

TEST_F(CastContentTest, ThePlayingScreenBundleHoldsEveryControlAndAnimationTheScreenUses) {
  StartApp();
  auto* screen = Panel<Quorbit::PlayingUI>("PlayingUI");
  ASSERT_NE(screen, nullptr);
  // Catches controls that the screen itself reported missing while it was being set up, including
  // ones not listed below.
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "playing screen has no"));
  EXPECT_TRUE(screen->m_TotalScoreText && screen->m_PlayerForceText && screen->m_OutlineEx && screen->m_EvaluateImage);
  for (const auto& sprite : screen->m_EvaluateSprite) EXPECT_TRUE(sprite);
  EXPECT_TRUE(screen->Add2Obj);

  // The controller names come from the screen's own animators, so this tests the wiring inside the
  // bundle along with the states and parameters.
  const std::string root = ControllerOf(screen->m_UIShakeAni.Get());
  for (const char* state : {"Enter", "Exit", "PerfectAni"}) EXPECT_TRUE(HasState(root, state)) << state;
  EXPECT_TRUE(HasParameter(root, "Play"));
  EXPECT_TRUE(HasState(ControllerOf(screen->m_ScoreAni.Get()), "pingfendonghua"));
  EXPECT_TRUE(HasState(ControllerOf(screen->m_Guidance_2Ani.Get()), "GuidanceAni_2"));
  for (const char* trigger : {"One", "Two", "Reset"})
    EXPECT_TRUE(HasParameter(ControllerOf(screen->m_GuidanceAni.Get()), trigger)) << trigger;

  // The animators must exist before their skeleton asset names can be read, and the skeletons must
  // load before they are searched.
  ASSERT_TRUE(screen->m_PerfectAni && screen->m_PerfectTxtAni);
  auto perfect = platform::SkeletonData::Load(screen->m_PerfectAni->skeletonDataAsset);
  auto caption = platform::SkeletonData::Load(screen->m_PerfectTxtAni->skeletonDataAsset);
  ASSERT_TRUE(perfect && caption);
  EXPECT_TRUE(perfect->FindAnimation("jin du tiao"));
  EXPECT_TRUE(caption->FindAnimation("animation") && caption->FindAnimation("xiao shi"));

  // The bar spans local y -500..500 of its object; the marker stands at x -102.
  ASSERT_TRUE(screen->m_SliderCon);
  const auto* bar = screen->m_SliderCon->GetComponent<platform::RectTransform>();
  ASSERT_NE(bar, nullptr);
  // A height of 1000 around a centred pivot gives the range -500 to 500. The marker's height of
  // norm × 1000 − 500 relies on it: a norm of 0.6 belongs at 100.
  EXPECT_FLOAT_EQ(bar->sizeDelta.y, 1000);
  EXPECT_FLOAT_EQ(bar->pivot.y, 0.5f);
  ASSERT_TRUE(screen->m_SliderCon->m_NormForceSgin && screen->m_SliderCon->m_Slider);
  EXPECT_FLOAT_EQ(screen->m_SliderCon->m_NormForceSgin->transform().localPosition.x, -102);
}

// Covers the twelve pairs of three skins and four grades, with the names built by the game's own
// EffectName. An effect without EffectDes would stay in the scene after its strike.
TEST_F(CastContentTest, EverySkinAndGradeHasAStrikeEffectThatRemovesItself) {
  for (int skin = 0; skin < 3; ++skin) {
    for (int grade = 0; grade < 4; ++grade) {
      const std::string name = Quorbit::AnimatorController::EffectName(grade, skin);
      auto effect = Quorbit::FactoryManager::assetFactory().LoadQuorbitGameObject("effect", name);
      ASSERT_TRUE(effect) << name;
      // Reads the component list from the loaded asset's data without creating an instance. One
      // component of type EffectDes is enough, and a missing list or type counts as not found.
      bool removesItself = false;
      for (const auto& component : effect->data().value("components", platform::Json::array()))
        removesItself |= component.value("type", "") == "EffectDes";
      EXPECT_TRUE(removesItself) << name;
    }
  }
}

TEST_F(CastContentTest, APerfectStrikeLandsItsHitWithTheEffectAndTheBigSound) {
  StartApp();
  auto* screen = Panel<Quorbit::PlayingUI>("PlayingUI");
  ASSERT_TRUE(screen && screen->m_SliderCon);
  // A full bar, set just before the click, makes this the best grade: index 0 both in the effect's
  // name and among the evaluation sprites.
  screen->m_SliderCon->mValue = 1;
  screen->StrikeBtn_OnClick();
  platform::Transform& world = Game()->m_SenceRoot->transform();
  // Waits for the effect to appear instead of for a fixed time, since the hit comes part way into
  // the attack. The suffix is the one given to instantiated objects.
  ASSERT_TRUE(Until([&] { return world.Find("0-perfect(Clone)") != nullptr; }, 1)) << "the hit never came";
  auto* audio = Quorbit::AudioController::Inst();
  ASSERT_TRUE(audio && audio->m_StrikeAudio_1);
  EXPECT_TRUE(audio->m_StrikeAudio_1->isPlaying());
  // The effect is gone after its second; the grade shows "perfect" and the "+2" floats up.
  ASSERT_TRUE(Until([&] { return screen->UIObj->transform().Find("add2(Clone)") != nullptr; }, 3));
  EXPECT_EQ(screen->m_EvaluateImage->sprite.Get(), screen->m_EvaluateSprite[0].get());
  // Longer than the effect's one second of life, so it must be gone whatever time the wait above
  // took.
  Seconds(1.2);
  EXPECT_EQ(world.Find("0-perfect(Clone)"), nullptr);
}

TEST_F(CastContentTest, EverySoundOfThePersistentObjectHasItsClipAndTheMusicLoops) {
  StartApp();
  auto* audio = Quorbit::AudioController::Inst();
  ASSERT_NE(audio, nullptr);
  // Pointers to the references themselves, so that an unassigned source fails the assertion below
  // before anything reads through it.
  const platform::Ref<platform::AudioSource>* sources[] = {
      &audio->m_BackgroundAudio, &audio->m_ButtonAudio,    &audio->m_StrikeAudio_1, &audio->m_StrikeAudio_2,
      &audio->m_StrikeAudio_3,   &audio->m_CrackAudio_1,   &audio->m_CrackAudio_2,  &audio->m_CrackAudio_3,
      &audio->m_WinAudio,        &audio->m_FailAudio,      &audio->m_End_Audio,     &audio->m_NewBest_Audio,
      &audio->m_Grade_Audio,     &audio->m_Perfect_Audio,  &audio->m_Score_Audio,   &audio->m_Down_floor_Audio};
  for (const auto* source : sources) {
    ASSERT_TRUE(*source);
    // A source without a clip would play nothing and raise no error, so the clip is checked
    // separately from the source.
    EXPECT_TRUE((*source)->clip) << (*source)->gameObject()->name;
  }
  // The music has to go on past the end of its clip without a new call to play it.
  EXPECT_TRUE(audio->m_BackgroundAudio->loop);
}

}  // namespace
}  // namespace quorbit_test
