/*
 * Drives the playing screen through one strike at a time and checks what each stage leaves behind.
 * A tap turns the bar's value into a force, the player's attack carries that force to the hit, and
 * the hit picks the sound, effect and vibration before the recovery and idle animations follow.
 * The score, percentage and grade are tested on their own by starting from an already captured
 * force. Tests share the game manager, player, camera and sounds of the fixture, so loops must put
 * back the state that an earlier case changed.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "quorbit/ScoreAniEnd.h"
#include "services/RecordingPlugin.h"

namespace quorbit_view_test {
namespace {

using Quorbit::PlayingState;

class PlayingUITest : public ViewFixture {
 protected:
  PlayingUITest() {
    // Packed in the constructor so that the bundles exist before a test body runs. The number in
    // front is the skin index modulo three and the word is the grade; skin 0 has all four grades,
    // while "2-good" serves the single skin test.
    for (const char* name : {"0-perfect", "0-great", "0-good", "0-normal", "2-good"}) PackObjectBundle(name);
  }
  // A tap on the strike area with the bar at `value`.
  void TapAt(float value) {
    // Set directly and clicked in the same call, so no frame can move the bar in between.
    bar->mValue = value;
    screen->StrikeBtn_OnClick();
  }
  std::string PlayerAnimation() {
    // Track 0 has no entry until something plays, which reads as an empty name rather than a
    // crash.
    auto* entry = player->animationState()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  bool EffectMade(const std::string& name) {
    return sceneRoot->transform().Find(name + "(Clone)") != nullptr;
  }
  // Attack from a tap already captured at `force`, up to the camera's swing at the hit.
  void AttackToTheHit(float force, float norm) {
    Captured(force, norm);
    animations->PlayerAniPlay(2);
    // A fatal assertion in a helper returns from the helper only, so the calling test still runs
    // on after a timeout here.
    ASSERT_LT(FramesUntil([&] { return camera->camState == Quorbit::CamState::Strike; }, 60), 60);
  }
  std::string PercentText() { return screen->m_PlayerForceText->text; }
  std::string TotalText() { return screen->m_TotalScoreText->text; }
  // Reads the grade back from which sprite the image holds; -1 means that none of the four was
  // set.
  int Grade() {
    for (int i = 0; i < 4; ++i)
      if (screen->m_EvaluateImage->sprite == screen->m_EvaluateSprite[i]) return i;
    return -1;
  }
};

// The animator and the bar are compared with the fixture's own objects, since finding some other
// component of the same type would be wrong; the rest only have to be found.
TEST_F(PlayingUITest, InitFindsTheControlsAndListensToThePlayer) {
  EXPECT_EQ(screen->m_UIShakeAni.Get(), screenAnimator);
  EXPECT_TRUE(screen->m_PerfectAni);
  EXPECT_TRUE(screen->m_PerfectTxtAni);
  EXPECT_TRUE(screen->m_ScoreAni);
  EXPECT_TRUE(screen->m_TotalScoreText);
  EXPECT_TRUE(screen->m_PlayerForceText);
  EXPECT_TRUE(screen->m_OutlineEx);
  EXPECT_TRUE(screen->m_EvaluateImage);
  EXPECT_TRUE(screen->m_GuidanceAni);
  EXPECT_TRUE(screen->m_Guidance_2Ani);
  EXPECT_EQ(screen->m_SliderCon.Get(), bar);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
}

TEST_F(PlayingUITest, TheStrikeInputCapturesTheBar) {
  struct Case {
    const char* what;
    int destroyed;
    float norm, value;
    PlayingState after;
    float force;
    bool perfect;
    float attackSpeed;
  };
  // The tolerance is 0.001 at both limits: 0.9995 is 0.0005 short of 1 and becomes 1, and 0.5995
  // becomes the norm 0.6, while 0.598 is 0.002 short and is kept. Only the first planet, with
  // nothing destroyed yet, refuses a strike below the norm.
  const Case cases[] = {
      {"first planet, below the norm: refused", 0, 0.6f, 0.5f, PlayingState::WAVE, 0, false, 0},
      {"first planet, at the norm", 0, 0.6f, 0.6f, PlayingState::STRIKE, 0.6f, false, 3},
      {"0.9995 is perfect", 1, 0.6f, 0.9995f, PlayingState::STRIKE, 1, true, 2},
      {"0.999 is not", 1, 0.6f, 0.999f, PlayingState::STRIKE, 0.999f, false, 3},
      {"within 0.001 below the norm reaches it", 1, 0.6f, 0.5995f, PlayingState::STRIKE, 0.6f, false, 3},
      {"further below stays below", 1, 0.6f, 0.598f, PlayingState::STRIKE, 0.598f, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All of these are cleared for each case, because a sound still playing or a speed left from
    // the previous strike would satisfy the checks below without the tap doing anything.
    audio->m_Perfect_Audio->Stop();
    audio->m_ButtonAudio->Stop();
    player->timeScale = 0;
    mgr->mPlayerForce = 0;
    mgr->mDestroyCount = c.destroyed;
    mgr->mNormForce = c.norm;
    mgr->PlayingState = PlayingState::WAVE;
    TapAt(c.value);
    EXPECT_EQ(mgr->PlayingState, c.after);
    EXPECT_FLOAT_EQ(mgr->PlayerForce(), c.force);
    EXPECT_EQ(audio->m_Perfect_Audio->isPlaying(), c.perfect);
    if (c.after == PlayingState::WAVE) {
      EXPECT_TRUE(audio->m_ButtonAudio->isPlaying());  // the hint's click
      EXPECT_FALSE(animations->PlayerAniAttack);
    } else {
      EXPECT_EQ(PlayerAnimation(), "gongji");
      EXPECT_FLOAT_EQ(player->timeScale, c.attackSpeed);
      EXPECT_TRUE(animations->PlayerAniAttack);
    }
  }
}

TEST_F(PlayingUITest, TapsOutsideTheSwingAreIgnored) {
  // With one planet destroyed no tap is refused for weakness, so only the state can be what
  // ignores the later ones.
  mgr->mDestroyCount = 1;
  mgr->PlayingState = PlayingState::WAVE;
  TapAt(0.8f);
  ASSERT_EQ(mgr->PlayingState, PlayingState::STRIKE);
  TapAt(0.3f);  // the second tap of a strike
  EXPECT_FLOAT_EQ(mgr->PlayerForce(), 0.8f);
  for (PlayingState state : {PlayingState::FLY, PlayingState::WAIT}) {
    mgr->PlayingState = state;
    // Differs from the captured 0.8, so a tap wrongly accepted would show in the force.
    TapAt(0.95f);
    EXPECT_EQ(mgr->PlayingState, state);
    EXPECT_FLOAT_EQ(mgr->PlayerForce(), 0.8f);
  }
}

TEST_F(PlayingUITest, TheHitPlaysTheStrikesSoundAndEffectByForce) {
  const std::tuple<float, const char*, const char*> cases[] = {
      {1.0f, "Strike1", "0-perfect"}, {0.95f, "Strike2", "0-great"}, {0.85f, "Strike2", "0-good"}, {0.65f, "Strike3", "0-normal"}};
  for (const auto& [force, sound, effectName] : cases) {
    SCOPED_TRACE(force);
    for (const char* name : {"Strike1", "Strike2", "Strike3"})
      gameLoop->transform().Find(name)->gameObject()->GetComponent<platform::AudioSource>()->Stop();
    // AttackToTheHit waits for the camera to reach Strike; left there by the previous case, the
    // wait would end before the new hit.
    camera->camState = Quorbit::CamState::Wait;
    AttackToTheHit(force, 0.6f);
    for (const char* name : {"Strike1", "Strike2", "Strike3"})
      EXPECT_EQ(gameLoop->transform().Find(name)->gameObject()->GetComponent<platform::AudioSource>()->isPlaying(),
                std::string(name) == sound)
          << name;
    EXPECT_TRUE(EffectMade(effectName));
    // Each case has its own effect name, so a clone remaining from an earlier case cannot be
    // mistaken for this one.
    auto* made = sceneRoot->transform().Find(std::string(effectName) + "(Clone)");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->localPosition, (platform::Vec3{0, -0.5f, 0.1f}));
    // A perfect strike shows the bar full without changing its value.
    EXPECT_FLOAT_EQ(slider->value(), force == 1.0f ? 1.0f : 0.0f);
    // The perfect case runs first and fills the bar; without this the following cases would still
    // read 1 instead of 0.
    slider->value(0);
  }
}

TEST_F(PlayingUITest, APerfectHitVibratesAFifthOfASecondLaterIfShakingIsOn) {
  for (const bool shakeOn : {true, false}) {
    SCOPED_TRACE(shakeOn);
    Frames(90);  // the last attack's recovery and idle are through
    // Opened after the waiting frames and once per turn, so the calls counted belong to this
    // attack alone.
    services_test::PluginScope native;
    audio->IsShakeOn(shakeOn);
    camera->camState = Quorbit::CamState::Wait;
    AttackToTheHit(1, 0.6f);
    // At 60 frames a second, 10 frames are 0.167 s and the 4 below bring it to 0.233 s, which puts
    // the expected 0.2 s between the two checks.
    Frames(10);
    EXPECT_TRUE(native.plugin->ArgsOf("vibrate").empty());
    Frames(4);
    EXPECT_EQ(native.plugin->ArgsOf("vibrate").size(), shakeOn ? 1u : 0u);
  }
  Frames(90);
  services_test::PluginScope native;
  camera->camState = Quorbit::CamState::Wait;
  AttackToTheHit(0.95f, 0.6f);  // short of perfect: no vibration
  Frames(20);
  EXPECT_TRUE(native.plugin->ArgsOf("vibrate").empty());
}

TEST_F(PlayingUITest, TheEffectFollowsTheSkinModThree) {
  // 5 modulo 3 is 2, and a force of 0.85 grades as good, hence "2-good".
  Quorbit::ItemManager::m_Instance().UseItemIndex = 5;
  AttackToTheHit(0.85f, 0.6f);
  EXPECT_TRUE(EffectMade("2-good"));
}

TEST_F(PlayingUITest, EveryFifthEventAsksForTheNextBackground) {
  platform::TrackEntry entry;
  platform::SkeletonEvent hit;
  animations->PlayerAniAttack = false;  // events of other animations count too
  for (int i = 1; i <= 4; ++i) screen->OnPlayerEvent(entry, hit);
  EXPECT_FALSE(mgr->BackGroundChange);
  screen->OnPlayerEvent(entry, hit);
  EXPECT_TRUE(mgr->BackGroundChange);
  EXPECT_EQ(screen->mCount, 0);
  EXPECT_EQ(camera->camState, Quorbit::CamState::Wait);  // not an attack: nothing else

  mgr->BackGroundChange = false;
  // Three events before the showing and four after make seven, enough to pass five if OnShow did
  // not clear the count.
  for (int i = 0; i < 3; ++i) screen->OnPlayerEvent(entry, hit);
  screen->OnShow({});  // showing again starts the count over
  for (int i = 0; i < 4; ++i) screen->OnPlayerEvent(entry, hit);
  EXPECT_FALSE(mgr->BackGroundChange);
}

TEST_F(PlayingUITest, AfterTheAttackComesTheRecoveryThenTheIdleLoop) {
  Captured(0.85f, 0.6f);
  // The time check below reads the absolute clock, expecting about 0.633 s, so extra frames run
  // before this call would shift the result.
  animations->PlayerAniPlay(2);
  FramesUntil([&] { return PlayerAnimation() == "gongjiwancheng"; }, 120);
  // 0.4 s at speed 3, then half a second.
  EXPECT_NEAR(platform::Time::time(), 0.4 / 3 + 0.5, 0.05);
  EXPECT_FLOAT_EQ(player->timeScale, 0.5f);
  EXPECT_TRUE(animations->PlayerAniAttackEnd);
  FramesUntil([&] { return PlayerAnimation() == "daiji"; }, 120);
  EXPECT_TRUE(player->animationState()->GetCurrent(0)->loop);
  EXPECT_FALSE(animations->PlayerAniAttackEnd);
  EXPECT_FALSE(animations->PlayerAniAttack);
}

TEST_F(PlayingUITest, APerfectStrikeCountsUpToTwoPoints) {
  mgr->GameStart = false;
  Captured(1, 0.6f);
  screen->UpdateScoreText();
  screen->UpdatePlayerForceText();
  screen->EvaluateText();
  EXPECT_EQ(Grade(), 0);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 0);  // the points land after the count
  Frames(3);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 0);
  // Together with the three frames above, this places the points between the fourth and the sixth
  // frame.
  const int frames = FramesUntil([] { return Quorbit::RoundData::Inst().TotalScore != 0; });
  EXPECT_LE(frames, 3);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 2);
  EXPECT_EQ(TotalText(), "2");  // shown whole at once
  EXPECT_EQ(screen->mTotalScore, 2);
  Frames(60);
  EXPECT_EQ(PercentText(), "100%");
  EXPECT_EQ(TotalText(), "2");
  const platform::Color red = screen->m_OutlineEx->effectColor;
  EXPECT_NEAR(red.r, 1, 1e-5);
  EXPECT_NEAR(red.g, 33.0f / 255, 1e-3);
  EXPECT_NEAR(red.b, 0, 1e-3);
}

TEST_F(PlayingUITest, AGoodStrikeCountsOnePointAndItsPercentage) {
  Quorbit::RoundData::Inst().TotalScore = 0;
  screen->mTotalScore = 0;
  Captured(0.85f, 0.6f);
  screen->UpdateScoreText();
  screen->UpdatePlayerForceText();
  screen->EvaluateText();
  EXPECT_EQ(Grade(), 2);
  // 85 × 0.08 is 6.8, so the shown number is cut down, not rounded.
  EXPECT_EQ(PercentText(), "6%");  // the first step shows at once: 85 × 0.08
  Frames(60);
  EXPECT_EQ(PercentText(), "85%");
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 1);
  EXPECT_EQ(TotalText(), "1");

  Captured(0.95f, 0.6f);  // the next strike adds to the total
  screen->UpdateScoreText();
  Frames(30);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 2);
  EXPECT_EQ(TotalText(), "2");
}

TEST_F(PlayingUITest, GradesByForceAndNorm) {
  struct Case {
    float force, norm;
    int grade;
  };
  // Reaching the norm comes before the size of the force: 0.95 on a norm of 0.96 gets the lowest
  // grade, 3, although 0.9 on 0.9 gets 1. The lower limits themselves count, as 0.9 and 0.7 show.
  for (const Case c : {Case{1, 0.6f, 0}, Case{0.999f, 0.6f, 1}, Case{0.9f, 0.9f, 1}, Case{0.95f, 0.96f, 3},
                       Case{0.85f, 0.6f, 2}, Case{0.7f, 0.7f, 2}, Case{0.69f, 0.6f, 3}}) {
    SCOPED_TRACE(testing::Message() << c.force << " on " << c.norm);
    EXPECT_EQ(Quorbit::PlayingUI::EvaluateIndex(c.force, c.norm), c.grade);
  }
}

TEST_F(PlayingUITest, AHiddenScreenCountsNothing) {
  // Hidden before the counts are asked for; on a shown screen the same perfect strike scores
  // within six frames, so 60 are ample to catch a stray count.
  screen->OnHide(true, nullptr, {});
  Captured(1, 0.6f);
  screen->UpdateScoreText();
  screen->UpdatePlayerForceText();
  Frames(60);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 0);
  EXPECT_EQ(PercentText(), "");
}

TEST_F(PlayingUITest, CountUpsEndQuietlyWhenTheScreenGoesMidway) {
  Captured(1, 0.6f);
  screen->UpdatePlayerForceText();
  screen->UpdateScoreText();
  // Must come after both counts have started, since the case under test is a count whose screen
  // vanishes while it is pending.
  mgr->QuorbitUIMg().UINameList.clear();
  mgr->QuorbitUIMg().UIDic.clear();  // the scene is left while the counts run
  screen = nullptr;
  Frames(60);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 0);
}

TEST_F(PlayingUITest, ResetShowsZero) {
  // Seeded with values that differ from the expected ones, so that Reset has to change all three.
  screen->mTotalScore = 7;
  screen->m_TotalScoreText->text = "7";
  screen->state = Quorbit::UIBase::UIState::None;
  screen->Reset();
  EXPECT_EQ(screen->mTotalScore, 0);
  EXPECT_EQ(TotalText(), "0");
  EXPECT_EQ(screen->state, Quorbit::UIBase::UIState::Enter);
}

TEST_F(PlayingUITest, TheScorePopSwitchesItsAnimatorOffAtItsEnd) {
  auto* score = screen->m_ScoreAni.Get();
  // Called by hand in place of waiting for the animation to finish. ScoreAniPlay must then enable
  // the animator again, or a second score would not pop.
  score->gameObject()->AddComponent<Quorbit::ScoreAniEnd>()->AniEnd();
  EXPECT_FALSE(score->enabled());
  animations->ScoreAniPlay();
  EXPECT_TRUE(score->enabled());
}

TEST_F(PlayingUITest, ThePauseButtonFreezesThePlay) {
  screen->isLock = false;
  // The music and a running attack at speed 3 are started first, so that their stopping can be
  // seen.
  audio->m_BackgroundAudio->Play();
  Captured(0.85f, 0.6f);
  animations->PlayerAniPlay(2);
  screen->PauseBtn_OnClick(*screen->UIObj);
  EXPECT_TRUE(mgr->mPause);
  EXPECT_FALSE(audio->m_BackgroundAudio->isPlaying());
  EXPECT_TRUE(audio->m_ButtonAudio->isPlaying());
  EXPECT_FLOAT_EQ(player->timeScale, 0);
}

}  // namespace
}  // namespace quorbit_view_test
