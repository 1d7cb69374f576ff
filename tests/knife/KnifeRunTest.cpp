// A knife run in the app: the revive rules, a boss cleared, the intro's throwing block, the
// knife-on-knife test, the first contact of a flight, a stage's last knife, the sounds.
#include "KnifeAppFixture.h"
#include "knife/KillBossUI.h"
#include "knife/KnifeComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"

namespace knife_test {

using Knife::KnifeItemState;
using Knife::UIType;

namespace {
Quorbit::KnifeState* State() {
  Quorbit::SceneStateController* c = Quorbit::GameLoop::mSceneController();
  return c ? dynamic_cast<Quorbit::KnifeState*>(c->GetState()) : nullptr;
}
bool ContinueShown() { return State()->mUIController->continueUI()->IsShown(); }
}  // namespace

// Stages 1-3 end at once; from stage 4 the first revive is offered; a second failure on a
// normal stage ends the run, on a boss stage with two knives or fewer left it offers the
// second; a third ends the run; a replay brings both back.
TEST_F(KnifeAppTest, ReviveRulesFollowTheStageAndTheKnivesLeft) {
  StartKnife();
  for (int stage : {0, 2}) {
    GoToStage(stage);
    FailAThrow();
    EXPECT_FALSE(ContinueShown()) << stage;
    EXPECT_TRUE(Game()->mIsGameOver);
  }
  EXPECT_EQ(plugin_->Count("firebaseEvent Video_Re_Should_Knife"), 0);
  EXPECT_EQ(plugin_->Count("firebaseEvent EndKnife_Stage3"), 1);
  EXPECT_EQ(plugin_->Count("firebaseEvent PlayEnd_Knife"), 2);

  Game()->Replay();
  GoToStage(3);
  FailAThrow();
  ASSERT_TRUE(ContinueShown());
  EXPECT_EQ(UI().continueUI()->showVedioCount(), 1);
  // The video is watched (the shop's word): play goes on at the same stage.
  Seconds(0.6);
  Params().continueRewardState = 1;
  Seconds(0.2);
  EXPECT_FALSE(ContinueShown());
  EXPECT_FALSE(Game()->mIsGameOver);
  ASSERT_NE(Waiting(), nullptr);

  // A second failure on a boss stage with three knives left ends the run...
  GoToStage(9);
  while (UI().NowRemainKnife() > 3) UI().KnifeCountSubstract();
  FailAThrow();
  EXPECT_FALSE(ContinueShown());
  // ...with two left (a new run, its first revive used) it offers the second.
  Game()->Replay();
  Game()->mCanShowVedio = false;
  GoToStage(14);
  while (UI().NowRemainKnife() > 2) UI().KnifeCountSubstract();
  FailAThrow();
  ASSERT_TRUE(ContinueShown());
  EXPECT_EQ(UI().continueUI()->showVedioCount(), 2);
  Params().continueRewardState = 1;
  Seconds(0.1);
  FailAThrow();
  EXPECT_FALSE(ContinueShown());  // the third failure ends the run
  EXPECT_TRUE(Game()->mCanShowVedio);
  EXPECT_EQ(Game()->mCanSecondShowVedio, -1);
}

TEST_F(KnifeAppTest, TheOfferClosesByItselfAndAFailedVideoEndsTheRun) {
  StartKnife();
  GoToStage(5);
  FailAThrow();
  ASSERT_TRUE(ContinueShown());
  Seconds(0.3);
  EXPECT_FALSE(UI().continueUI()->canClick());  // not before the panel has grown
  Seconds(5);
  EXPECT_FALSE(ContinueShown());
  EXPECT_EQ(plugin_->Count("firebaseEvent EndKnife_Stage6"), 1);

  // A long video the player leaves: the count-down runs out meanwhile and changes nothing.
  platform::PluginSettings::Instance().Set("ad-seconds", "8");
  platform::PluginSettings::Instance().Set("video-outcome", "defeat");
  Game()->Replay();
  GoToStage(6);
  FailAThrow();
  Seconds(0.6);
  UI().continueUI()->Continue();
  EXPECT_EQ(plugin_->Count("firebaseEvent DayVideo_D101_Re_Knife"), 1);  // day 1, fixed width
  Seconds(6);
  EXPECT_TRUE(ContinueShown());  // waiting for the video's word
  Seconds(3);
  EXPECT_FALSE(ContinueShown());
  EXPECT_EQ(plugin_->Count("firebaseEvent EndKnife_Stage7"), 1);
}

TEST_F(KnifeAppTest, ARareBossClearedRaisesItsSavedIndex) {
  StartKnife();
  Params().BossRemoveIndexs102(1);
  for (int tries = 0; tries < 200; ++tries) {
    Params().KnifeStage = 4;
    Params().NowLevelData(nullptr);
    if (Params().NowLevelData().Id() == 102) break;
  }
  ASSERT_EQ(Params().NowLevelData().Id(), 102);
  Game()->BeforeNextLevel();
  Seconds(2.2);
  EXPECT_EQ(Params().BossRemoveIndexs102(), 2);
  EXPECT_EQ(Quorbit::GameData::Inst().qwqwqwqwqwqwqwqwqweqeqweqweqweqwe2, 2);
  EXPECT_EQ(Params().KnifeStage, 5);
  EXPECT_GE(Params().BestLevel(), 5);
}

// A legendary boss cleared: the defeat panel opens a second later and counts its bonus up one
// a step to 20, which the score gets when the next stage starts; the count goes on to 20
// though the next stage, drawn meanwhile, has no bonus.
TEST_F(KnifeAppTest, ABossClearedShowsItsBonusCountingUpAndAddsIt) {
  StartKnife();
  for (int tries = 0; tries < 400 && Params().NowLevelData().Id() != 103; ++tries) {
    Params().KnifeStage = 4;
    Params().NowLevelData(nullptr);
  }
  ASSERT_EQ(Params().NowLevelData().Id(), 103);
  Params().KnifeScore = 30;
  Game()->BeforeNextLevel();
  auto* panel = dynamic_cast<Knife::KillBossUI*>(UI().Layer(UIType::KillBoss));
  ASSERT_NE(panel, nullptr);
  Seconds(0.9);
  EXPECT_FALSE(panel->IsShown());
  Seconds(0.2);
  ASSERT_TRUE(panel->IsShown());
  Seconds(0.75);
  EXPECT_GT(panel->shownBonus(), 0);
  EXPECT_LT(panel->shownBonus(), 20);
  Seconds(0.4);
  EXPECT_EQ(panel->shownBonus(), 20);
  Seconds(0.3);
  EXPECT_EQ(Params().KnifeStage, 5);
  EXPECT_EQ(Params().KnifeScore, 50);
}

TEST_F(KnifeAppTest, ThrowingWaitsForTheIntroOfABossAndOfTheStageAfterIt) {
  StartKnife();
  for (auto [stage, blocked] : {std::pair{4, 1.45}, {5, 0.95}}) {
    Params().NowLevelData(nullptr);
    Params().KnifeStage = stage;
    Game()->Reset();
    UI().gameUI()->Reset();
    Seconds(blocked - 0.1);
    EXPECT_FALSE(Game()->mCanShoot) << stage;
    Seconds(0.15);
    EXPECT_TRUE(Game()->mCanShoot) << stage;
  }
}

// Knives 8.5 degrees apart or nearer touch, measured the short way round.
TEST_F(KnifeAppTest, KnivesTooCloseOnTheDiskAreAFailureAcrossZeroToo) {
  EXPECT_FLOAT_EQ(Knife::GameController::AngleApart(359, 3), 4);
  EXPECT_FLOAT_EQ(Knife::GameController::AngleApart(10, 350), 20);
  StartKnife();
  const std::pair<float, bool> cases[] = {{3, true}, {8, true}, {9, false}, {180, false}};
  for (auto [angle, tooClose] : cases) {
    GoToStage(0);
    for (const auto& k : Game()->knives())
      if (k->knifeState() == KnifeItemState::InDisk) k->SetKnifeToRemove();
    Game()->CreateTargetKnife(0);
    for (const auto& k : Game()->knives()) {
      if (k->knifeState() == KnifeItemState::InDisk) k->transform()->transform().localEulerAngles.z = 0;
      if (k->knifeState() != KnifeItemState::Create) continue;
      k->SetKnifeToDisk(0, true);
      k->transform()->transform().localEulerAngles.z = 360 - angle;  // the other side of 0
    }
    EXPECT_EQ(Game()->CheckDiskKnifeImpact(), tooClose) << angle;
  }
}

// A real throw at a disk with a knife stuck at the bottom: the flight ends at its first
// contact, the stuck knife, and nothing it touches later counts.
TEST_F(KnifeAppTest, AFlightReportsOnlyItsFirstContact) {
  StartKnife();
  GoToStage(0);
  Game()->mMinRotateSpeed = Game()->mMaxRotateSpeed = 0;  // the disk holds still
  Game()->mNowRotateSpeed = 0;
  Game()->CreateTargetKnife(0);
  Knife::KnifeItem* knife = Waiting();
  ASSERT_NE(knife, nullptr);
  Game()->ShootKnife();
  EXPECT_FALSE(knife->transform()->GetComponent<Knife::KnifeCollider>() == nullptr);
  Seconds(0.3);
  EXPECT_EQ(knife->transform()->GetComponent<Knife::KnifeCollider>(), nullptr);
  EXPECT_TRUE(Game()->mIsGameOver);
  EXPECT_EQ(Params().KnifeScore, 0);  // it never counted as stuck in the disk
}

TEST_F(KnifeAppTest, TheLastKnifeBurstsTheDiskWithoutChips) {
  StartKnife();
  GoToStage(0);
  while (UI().NowRemainKnife() > 1) UI().KnifeCountSubstract();
  Knife::KnifeItem* knife = Waiting();
  ASSERT_NE(knife, nullptr);
  knife->ShootStart();
  knife->transform()->GetComponent<Knife::KnifeCollider>()->knifeItem(nullptr);
  knife->ShootEnd(false);
  EXPECT_TRUE(Game()->muxies().empty());
  EXPECT_EQ(Count(KnifeItemState::InDisk), 0);  // every knife falls off
  EXPECT_GT(Count(KnifeItemState::RunEffect), 0);
  EXPECT_FALSE(Game()->disk()->transform().Find("bg")->gameObject()->activeSelf());
  Seconds(1.2);
  EXPECT_EQ(Params().KnifeStage, 1);
  EXPECT_TRUE(Game()->disk()->transform().Find("bg")->gameObject()->activeSelf());
}

TEST_F(KnifeAppTest, SoundsShareAPoolOfFiveAndStaySilentWithTheSoundOff) {
  StartKnife();
  Knife::AudioManager* sounds = Knife::AudioManager::Instance();
  ASSERT_NE(sounds, nullptr);
  Seconds(2);
  const size_t before = sounds->gameObject()->GetComponents<platform::AudioSource>().size();
  Quorbit::AudioController::Inst()->IsAudioOn(false);
  sounds->PlaySound(2);
  EXPECT_EQ(sounds->gameObject()->GetComponents<platform::AudioSource>().size(), before);
  Quorbit::AudioController::Inst()->IsAudioOn(true);
  for (int i = 0; i < 6; ++i) sounds->PlaySound(2);
  EXPECT_EQ(sounds->playingSources(), 6u);
  Seconds(2);
  EXPECT_EQ(sounds->playingSources(), 0u);
  EXPECT_EQ(sounds->idleSources(), 5u);
}

// Home during a delayed effect: nothing plays through the gone game, and the manager's
// instance reads as none.
TEST_F(KnifeAppTest, GoingHomeDuringADelayedOutcomeLeavesNothingBehind) {
  StartKnife();
  Knife::KnifeItem* knife = Waiting();
  knife->ShootStart();
  knife->transform()->GetComponent<Knife::KnifeCollider>()->knifeItem(nullptr);
  knife->ShootEnd(true);  // its outcome is due 0.3 s later
  Quorbit::SceneStateController* controller = Quorbit::GameLoop::mSceneController();
  controller->SetState(std::make_unique<Quorbit::HomeState>(*controller), true);
  Seconds(2);
  EXPECT_EQ(Knife::AudioManager::Instance(), nullptr);
  EXPECT_FALSE(log_.Contains(platform::LogLevel::Error, "Over"));  // the failure was never handled
  EXPECT_FALSE(log_.Contains(platform::LogLevel::Error, "Missing"));
  EXPECT_FALSE(Params().IsPushKnifeGame());
}

}  // namespace knife_test
