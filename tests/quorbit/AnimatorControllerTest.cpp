/*
 * Plays the game's animation facade against a scene from the view fixture and reads back which
 * state, start point and speed each animator got. The fixture writes a small controller and a
 * one-second clip to disk and gives them to the animators, so states can be told apart by name
 * alone. The strike's force, held in mgr, is the shared input: it has to be set before
 * ObjectAniPlay or PlayerAniPlay, which choose the shake and the player's speed from it. Pause and
 * Continue are then checked on top of a running attack.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ViewFixture.h"

namespace quorbit_view_test {
namespace {

// Every state the facade plays, each a one-second clip, and its triggers.
constexpr const char* kStates = R"({
  "parameters": {"One": "trigger", "Two": "trigger", "Reset": "trigger", "Play": "trigger"},
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": "TestSecond"}, {"name": "ShakeAni_1", "clip": "TestSecond"},
    {"name": "BackgroundAni", "clip": "TestSecond"}, {"name": "idle", "clip": "TestSecond"},
    {"name": "PlanetCrackAnimator", "clip": "TestSecond"}, {"name": "PlanetCrackAnimatorTwo", "clip": "TestSecond"},
    {"name": "GuidanceAni_2", "clip": "TestSecond"}, {"name": "pingfendonghua", "clip": "TestSecond"},
    {"name": "PerfectAni", "clip": "TestSecond"}],
    "transitions": []}]})";

// Adds the test controller and a backdrop animator to the view fixture's scene.
class AnimatorControllerTest : public ViewFixture {
 protected:
  AnimatorControllerTest() {
    const auto folder = dir / "assets" / "Animation";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "TestStates.controller.json") << kStates;
    // No curves, so playing it moves nothing, and a length of one second makes normalizedTime
    // equal to the seconds played.
    std::ofstream(folder / "TestSecond.anim.json") << R"({"length": 1, "curves": []})";
    // The backdrop is made here and handed to the facade, so the tests can see whether a strike
    // plays it.
    background = Make("Backdrop", sceneRoot)->AddComponent<platform::Animator>();
    animations->m_BackgroundAni = background;
    for (platform::Animator* a : {planetOne, planetTwo, shake, background, screen->m_ScoreAni.Get(),
                                  screen->m_GuidanceAni.Get(), screen->m_Guidance_2Ani.Get(), screenAnimator})
      a->controller = "TestStates";
  }
  static platform::AnimatorStateInfo State(platform::Animator* a) { return a->GetCurrentAnimatorStateInfo(0); }
  // The animators whose speed a pause must bring to 0 and Continue back to 1. The backdrop and the
  // second hint share the controller but are not among them.
  std::vector<platform::Animator*> FrozenWithThePlay() {
    return {planetOne, planetTwo, shake, screen->m_ScoreAni.Get(), screen->m_GuidanceAni.Get(), screenAnimator};
  }
  platform::Animator* background = nullptr;
};

TEST_F(AnimatorControllerTest, TheSceneShakeIsOffUntilAStrikeAsksForIt) {
  Frames(1);
  EXPECT_FALSE(shake->enabled());
  // 0.85 lies between 0.8 and 0.9, so the shake starts at 0.5 of its clip. No frame runs before
  // the checks, so normalizedTime is still the start point.
  mgr->mPlayerForce = 0.85f;
  animations->ObjectAniPlay();
  EXPECT_TRUE(shake->enabled());
  EXPECT_TRUE(State(shake).IsName("ShakeAni_1"));
  EXPECT_NEAR(State(shake).normalizedTime, 0.5f, 1e-5);
  EXPECT_TRUE(State(background).IsName("BackgroundAni"));
  EXPECT_NEAR(State(background).normalizedTime, 0, 1e-5);
}

TEST_F(AnimatorControllerTest, AWeakStrikeDoesNotShakeTheScene) {
  // Below 0.6 there is no shake: both animators stay in their default state, the backdrop
  // included.
  mgr->mPlayerForce = 0.55f;
  animations->ObjectAniPlay();
  EXPECT_TRUE(State(shake).IsName("Idle"));
  EXPECT_TRUE(State(background).IsName("Idle"));
}

TEST_F(AnimatorControllerTest, AStrongerStrikePlaysMoreOfTheShake) {
  struct Case {
    float force, start;
  };
  // The start point is where in the clip the shake begins, so a later start plays less: 0.84
  // leaves 16%. Only full force plays it whole, as 0.999 already shares 0.33 with 0.9. The lower
  // bounds belong to their bands, and -1 stands for no shake.
  for (const Case c : {Case{1, 0}, Case{0.999f, 0.33f}, Case{0.9f, 0.33f}, Case{0.8f, 0.5f}, Case{0.7f, 0.67f},
                       Case{0.6f, 0.84f}, Case{0.599f, -1}}) {
    SCOPED_TRACE(c.force);
    EXPECT_FLOAT_EQ(Quorbit::AnimatorController::ShakeStartPoint(c.force), c.start);
  }
}

TEST_F(AnimatorControllerTest, ThePlayersAnimationsByIndex) {
  struct Case {
    int index;
    float force;
    const char* animation;
    bool loop;
    float speed;
    bool attack, attackEnd;
  };
  // Force matters for the attack alone: index 2 runs at speed 2 with full force and at 3 with 0.8.
  // The order of the rows counts as well, since the last one also shows that the attack flag set
  // before it is cleared.
  const Case cases[] = {{0, 0.8f, "xiajiang", false, 1, false, false},
                        {1, 0.8f, "daiji", true, 1, false, false},
                        {2, 1.0f, "gongji", false, 2, true, false},
                        {2, 0.8f, "gongji", false, 3, true, false},
                        {3, 0.8f, "gongjiwancheng", false, 0.5f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    mgr->mPlayerForce = c.force;
    // An entry on a second track, which must be gone after the play, so that nothing is mixed over
    // the new animation.
    player->animationState()->SetAnimation(1, "daiji", true);  // cleared by the next play
    animations->PlayerAniPlay(c.index);
    auto* entry = player->animationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), c.animation);
    EXPECT_EQ(entry->loop, c.loop);
    EXPECT_EQ(player->animationState()->GetCurrent(1), nullptr);
    EXPECT_FLOAT_EQ(player->timeScale, c.speed);
    EXPECT_FLOAT_EQ(animations->mPlayerAniSpeed, c.speed);
    EXPECT_EQ(animations->PlayerAniAttack, c.attack);
    EXPECT_EQ(animations->PlayerAniAttackEnd, c.attackEnd);
  }
  // The last row left the attack flag false, so a play that went ahead without a player would show
  // by setting it.
  animations->m_PlayerAni = nullptr;
  animations->PlayerAniPlay(2);  // no player: nothing
  EXPECT_FALSE(animations->PlayerAniAttack);
}

TEST_F(AnimatorControllerTest, ContinueAfterAPauseRestoresTheAttackSpeed) {
  // One force from each attack speed, because Continue has to bring back 2 or 3 and not a plain 1.
  for (const auto& [force, speed] : {std::pair{1.0f, 2.0f}, std::pair{0.75f, 3.0f}}) {
    SCOPED_TRACE(force);
    mgr->mPlayerForce = force;
    animations->PlayerAniPlay(2);
    // Pause and Continue pass over a hidden effect, so it must be active for the checks on its
    // time scale to hold.
    effect->gameObject()->SetActive(true);
    animations->Pause();
    EXPECT_FLOAT_EQ(player->timeScale, 0);
    EXPECT_FLOAT_EQ(effect->timeScale, 0);
    EXPECT_FLOAT_EQ(screen->m_PerfectAni->timeScale, 0);
    EXPECT_FLOAT_EQ(screen->m_PerfectTxtAni->timeScale, 0);
    for (auto* a : FrozenWithThePlay()) EXPECT_FLOAT_EQ(a->speed, 0) << a->gameObject()->name;
    const double before = player->animationState()->GetCurrent(0)->trackTime();
    // The player's track time must stand still over these frames, which shows that the time scale
    // of 0 really stops it.
    Frames(10);
    EXPECT_DOUBLE_EQ(player->animationState()->GetCurrent(0)->trackTime(), before);

    animations->Continue();
    EXPECT_FLOAT_EQ(player->timeScale, speed);
    EXPECT_FLOAT_EQ(effect->timeScale, 1);
    EXPECT_FLOAT_EQ(screen->m_PerfectAni->timeScale, 1);
    EXPECT_FLOAT_EQ(screen->m_PerfectTxtAni->timeScale, 1);
    for (auto* a : FrozenWithThePlay()) EXPECT_FLOAT_EQ(a->speed, 1) << a->gameObject()->name;
  }
}

TEST_F(AnimatorControllerTest, AHiddenEffectIsLeftAloneByPauseAndContinue) {
  effect->gameObject()->SetActive(false);
  // Neither 0 nor 1, so a pause that touched the hidden effect would show. Before Continue it is
  // set to 0 for the same reason, as a restore would make it 1.
  effect->timeScale = 0.5f;
  animations->Pause();
  EXPECT_FLOAT_EQ(effect->timeScale, 0.5f);
  effect->timeScale = 0;
  animations->Continue();
  EXPECT_FLOAT_EQ(effect->timeScale, 0);
}

TEST_F(AnimatorControllerTest, ThePlanetsCrackWithAThudAndGoBackToIdle) {
  animations->PlanetOnePlay();
  EXPECT_TRUE(State(planetOne).IsName("PlanetCrackAnimator"));
  EXPECT_TRUE(audio->m_Down_floor_Audio->isPlaying());
  // Both planets use the same audio source, so it is stopped here; otherwise the first thud could
  // pass for the second.
  audio->m_Down_floor_Audio->Stop();
  animations->PlanetTwoPlay();
  EXPECT_TRUE(State(planetTwo).IsName("PlanetCrackAnimatorTwo"));
  EXPECT_TRUE(audio->m_Down_floor_Audio->isPlaying());
  animations->PlantOneReset();
  animations->PlantTwoReset();
  EXPECT_TRUE(State(planetOne).IsName("idle"));
  EXPECT_TRUE(State(planetTwo).IsName("idle"));
}

TEST_F(AnimatorControllerTest, TheSecondHintIsNotRestartedWhileItShows) {
  platform::Animator* hint = screen->m_Guidance_2Ani.Get();
  animations->m_Guidance_2AniPlay();
  EXPECT_TRUE(State(hint).IsName("GuidanceAni_2"));
  Frames(15);
  const float shown = State(hint).normalizedTime;
  // The clip must have moved on noticeably, or a restart to 0 could not be told from leaving it
  // alone.
  EXPECT_GT(shown, 0.2f);
  animations->m_Guidance_2AniPlay();
  EXPECT_FLOAT_EQ(State(hint).normalizedTime, shown);
}

TEST_F(AnimatorControllerTest, AtTheEndTheScoreAndShakeHoldTheirFirstFrame) {
  // Both states are entered but their speed is 0, so time does not advance and they stay where
  // they began.
  animations->PlayingAniReset();
  EXPECT_TRUE(State(screen->m_ScoreAni.Get()).IsName("pingfendonghua"));
  EXPECT_FLOAT_EQ(screen->m_ScoreAni->speed, 0);
  EXPECT_TRUE(State(screenAnimator).IsName("PerfectAni"));
  EXPECT_FLOAT_EQ(screenAnimator->speed, 0);
}

TEST_F(AnimatorControllerTest, TheScorePopPlaysOnlyDuringAGame) {
  platform::Animator* score = screen->m_ScoreAni.Get();
  // Switched off first, to show that ScoreAniPlay enables the animator even outside a game and
  // merely leaves it in its default state.
  score->enabled(false);
  mgr->GameStart = false;
  animations->ScoreAniPlay();
  EXPECT_TRUE(score->enabled());
  EXPECT_TRUE(State(score).IsName("Idle"));
  mgr->GameStart = true;
  animations->ScoreAniPlay();
  EXPECT_TRUE(State(score).IsName("pingfendonghua"));
}

TEST_F(AnimatorControllerTest, TheChosenSkinDressesThePlayer) {
  for (int index : {0, 2}) {
    // The index is set first, since GameSkinCut takes the skin from it: 0 gives "skin-0" and 2
    // gives "skin-2".
    Quorbit::ItemManager::m_Instance().UseItemIndex = index;
    Quorbit::ItemManager::m_Instance().GameSkinCut();
    ASSERT_TRUE(player->skeleton()->skin());
    EXPECT_EQ(player->skeleton()->skin()->name, "skin-" + std::to_string(index));
  }
}

}  // namespace
}  // namespace quorbit_view_test
