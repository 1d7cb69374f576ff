// The game manager: the strike cycle from the start to the next landing, judging, the bar
// speed after a success, the planet choice, settling the score, the end sequence's choice of
// screen and the revive.
#include <set>

#include "PlayFixture.h"

namespace quorbit_play_test {
namespace {

using Quorbit::PlayingState;

// The back key, down for as many frames as asked.
class BackKey : public platform::InputSource {
 public:
  // Overwrites the whole state on each poll, so no other input remains from the frame before. With
  // frames at 1, the key is down for one poll and up from the next.
  void Poll(platform::InputState& state) override {
    state = {};
    state.backDown = frames > 0;
    if (frames > 0) --frames;
  }
  // Polls still to be reported as pressed; a test sets it while the engine owns the object.
  int frames = 0;
};

TEST_F(PlayFixture, OneSuccessfulStrikeRunsTheCycleToTheNextLanding) {
  StartPlay();
  EXPECT_EQ(mgr->PlayingState, PlayingState::FLY);
  EXPECT_EQ(camera->camState, Quorbit::CamState::FlyOne);
  const platform::Vec3 before = player->transform()->position();
  UntilLanded();
  EXPECT_TRUE(planetOne->m_PlanetCollider->isTrigger()) << "the cracked planet must pass through the player";
  EXPECT_EQ(player->transform()->position(), before) << "the player's body is frozen";

  // Above the first planet's norm of 0.6, so this strike succeeds.
  Strike(0.8f);
  // The level rises only when a strike succeeds, so it serves as the sign that the judgement has
  // been made.
  ASSERT_TRUE(FramesUntil([&] { return mgr->LevelNum == 1; }, 200)) << "the crack never reached the judgement";
  EXPECT_EQ(PiecesOnRight(planetOne), 3) << "a full crack shows every segment";
  EXPECT_EQ(planetOne->m_RendererLeft->material().GetTexture("_AlphaTex")->name(), "left_a");
  EXPECT_EQ(planetOne->m_RendererRight->material().GetTexture("_AlphaTex")->name(), "right_a");
  EXPECT_EQ(mgr->DestroyCount(), 1);
  EXPECT_FALSE(mgr->End);
  EXPECT_TRUE(planetOne->mCrack);
  // Two planet objects take turns: the cracked one stays in the scene while the other becomes
  // current.
  EXPECT_EQ(mgr->CurrentPlanet(), planetTwo);
  // The next planet waits below the cracked one: 0.5 × its half-size and the old half-size lower.
  EXPECT_FLOAT_EQ(planetTwo->transform()->position().y, kPlanetStart.y - 0.75f - 1.5f);
  // The waiting planet is still solid; it becomes a trigger on landing, as the end of this test
  // checks.
  EXPECT_FALSE(planetTwo->m_PlanetCollider->isTrigger());

  planetOne->PlanetCrackEvent();  // what the crack animation raises
  Seconds(0.1);
  EXPECT_EQ(mgr->PlayingState, PlayingState::STRIKE) << "the fly routine waits 0.2 s";
  // 0.1 s of the 0.2 s delay has already passed, and 20 frames, a third of a second, amply cover
  // the rest.
  ASSERT_TRUE(FramesUntil([&] { return mgr->PlayingState == PlayingState::FLY; }, 20));
  EXPECT_FLOAT_EQ(camera->mGoalSize, 60);
  UntilLanded();
  EXPECT_TRUE(planetTwo->m_PlanetCollider->isTrigger());
  EXPECT_GT(planetOne->transform()->position().y, planetTwo->transform()->position().y);
}

struct JudgeCase {
  float force, norm;
  bool success;
};

TEST_F(PlayFixture, AStrikeAtTheNormSucceedsAndOneBelowItEndsTheGame) {
  StartPlay();
  UntilLanded();
  // Equality counts as success: 0.6 against 0.6 passes, while 0.59 fails.
  const JudgeCase cases[] = {{0.6f, 0.6f, true}, {0.59f, 0.6f, false}};
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.force);
    mgr->mNormForce = c.norm;
    mgr->mPlayerForce = c.force;
    // A failure clears GameStart and sets End, so both are put back to make the cases independent
    // of their order.
    mgr->GameStart = true;
    mgr->End = false;
    // Read again for each case, because an earlier success has raised the level.
    const int level = mgr->LevelNum;
    mgr->PassJudge();
    EXPECT_EQ(mgr->LevelNum, level + (c.success ? 1 : 0));
    EXPECT_EQ(mgr->End, !c.success);
    EXPECT_EQ(mgr->GameStart, c.success);
  }
  // Two strikes were judged but one planet was destroyed: a failure does not count.
  EXPECT_EQ(Quorbit::GameData::Inst().PlanetQuorbitCount, 1);
}

TEST_F(PlayFixture, TheBarSpeedAfterASuccessStepsUpEveryTenLevelsWithTheNewPlanetsBase) {
  EXPECT_NEAR(Quorbit::GameMgr::ForceWaveFactor(8), 2.68f, 1e-5f);  // L + 1 = 9
  EXPECT_NEAR(Quorbit::GameMgr::ForceWaveFactor(9), 2.9f, 1e-5f);   // L + 1 = 10
  StartPlay();
  // From level 8 the next round works with the factor of level 9, so 2.9 applies and not 2.68.
  mgr->LevelNum = 8;
  mgr->NextRound();
  // Read after NextRound, which has chosen the new planet; the old planet's base would give
  // another speed.
  const float base = mgr->m_PlantArray[size_t(mgr->PlanetNum())].m_AcceleratedSpeed;
  EXPECT_NEAR(mgr->ForceWaveSpeed(), base * 2.9f * 4, 1e-4f);
  EXPECT_FLOAT_EQ(mgr->mNormForceSginPos.y, 0.6f * 1000 - 500);
}

// A score, and the planet types that must not be chosen while the game stands at it.
struct ChoiceCase {
  int score;
  std::set<int> never;
};

TEST_F(PlayFixture, ThePlanetChoiceFollowsTheScoreBandsAndNeverRepeats) {
  StartPlay();
  // Types barred at the scores tried here, in addition to those listed in each case.
  const std::set<int> always = {7, 8, 17, 18, 27, 28};
  const ChoiceCase cases[] = {{0, {9, 19, 29}}, {5, {9, 19, 29}}, {31, {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}}};
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.score);
    Quorbit::RoundData::Inst().TotalScore = c.score;
    std::set<int> seen;
    // The choice depends on the clock, so the clock moves 7 ms before each draw. In 1500 draws it
    // covers 10.5 s, and since 7 and 1000 share no factor, the milliseconds do not fall into a
    // short cycle.
    for (int i = 0; i < 1500; ++i) {
      clock->Advance(0.007);  // walks the clock's seconds and milliseconds fields
      const int previous = mgr->PlanetNum();
      mgr->SetPlantIndex();
      const int chosen = mgr->PlanetNum();
      // Compared with the type chosen just before; a type may well come back later.
      ASSERT_NE(chosen, previous);
      ASSERT_FALSE(c.never.count(chosen) || always.count(chosen)) << chosen;
      seen.insert(chosen);
    }
    // Without this, a choice that switched between two permitted types would pass.
    EXPECT_GE(seen.size(), 9u) << "every allowed band shows up";
  }
}

struct SettleCase {
  int best, total;
  bool newRecord;
};

TEST_F(PlayFixture, SettlingWritesTheGameIntoTheRecordAndSubmitsOnlyANewBest) {
  // The last case is a tie: reaching the old best of 7 again is not a new record and submits
  // nothing.
  const SettleCase cases[] = {{10, 7, false}, {3, 7, true}, {7, 7, false}};
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.best);
    Quorbit::GameData& data = Quorbit::GameData::Inst();
    data.BestScore_new = c.best;
    data.GameCount = 4;
    // The old best is given to both the saved data and the round, so the two agree before
    // settling.
    Quorbit::RoundData::Inst().Begin(c.best);
    Quorbit::RoundData::Inst().TotalScore = c.total;
    // Cleared so that the submissions counted below belong to this case alone.
    plugin.calls.clear();
    mgr->SettleAccounts();
    EXPECT_EQ(mgr->NewRecord, c.newRecord);
    EXPECT_EQ(data.GameCount, 5);
    // Holds the best from before this game, even when the game has just replaced it.
    EXPECT_EQ(data.OldBestScore, c.best);
    EXPECT_EQ(data.LastScore, c.total);
    EXPECT_EQ(data.BestScore_new, c.newRecord ? c.total : c.best);
    EXPECT_EQ(plugin.ArgsOf("submitScoreToCatagory").size(), c.newRecord ? 1u : 0u);
  }
}

struct EndCase {
  int videoReady;
  int revivesUsed;
  const char* opened;
};

TEST_F(PlayFixture, AFailureOpensTheReviveScreenOnlyForTheFirstFailureWithAVideoReady) {
  // Both panels exist in each case, so the one left closed is closed by choice and not because it
  // is missing.
  Quorbit::UIBase* revive = AddPanel("ReviveUI");
  Quorbit::UIBase* end = AddPanel("EndUI");
  StartPlay();
  UntilLanded();
  // The revive screen needs both conditions: a video ready and no revive used. The second case
  // lacks the video, the third has used its revive.
  const EndCase cases[] = {{1, 0, "ReviveUI"}, {0, 0, "EndUI"}, {1, 1, "EndUI"}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.opened);
    // The previous case left one of these open and the playing screen closed.
    revive->IsShow = end->IsShow = false;
    screen->IsShow = true;
    plugin.ints["ifSucFetchIncentivizedVideoWithPlacement"] = c.videoReady;
    Quorbit::LevelController::Inst()->ReviveCount = c.revivesUsed;
    mgr->GameStart = true;
    mgr->mNormForce = 0.6f;
    mgr->mPlayerForce = 0.3f;
    mgr->PassJudge();
    // The sequence takes 1.3 s, so the checks stand on either side of it, at 1.2 s and at 1.4 s.
    Seconds(1.2);
    EXPECT_FALSE(revive->IsShow || end->IsShow) << "the screen comes 1 s + 0.3 s after the judgement";
    Seconds(0.2);
    EXPECT_EQ(revive->IsShow, std::string(c.opened) == "ReviveUI");
    EXPECT_EQ(end->IsShow, std::string(c.opened) == "EndUI");
    EXPECT_FALSE(screen->IsShow) << "the playing screen closes";
  }
  EXPECT_TRUE(Quorbit::GameData::Inst().FirstEnd);
}

TEST_F(PlayFixture, AResetBeforeTheEndSequenceRunsStopsIt) {
  Quorbit::UIBase* end = AddPanel("EndUI");
  StartPlay();
  mgr->mNormForce = 0.6f;
  mgr->mPlayerForce = 0.3f;
  mgr->PassJudge();
  // The failed judgement has already set the end sequence going. The reset has to cancel it, or
  // the end screen would open over the game started next.
  mgr->LevelReset();
  mgr->StartGame();
  // Past the 1.3 s the sequence would have needed.
  Seconds(1.5);
  EXPECT_FALSE(end->IsShow);
}

TEST_F(PlayFixture, AReviveContinuesTheGameOnTheFirstPlanetObjectWithTheFailedType) {
  StartPlay();
  UntilLanded();
  Strike(0.9f);
  ASSERT_TRUE(FramesUntil([&] { return mgr->LevelNum == 1; }, 200));
  // Noted before the failure, since the revive must bring back this type.
  const int type = mgr->PlanetNum();
  // A force of zero is below the norm, so this second strike fails on the second planet object.
  mgr->mPlayerForce = 0;
  mgr->PassJudge();
  ASSERT_TRUE(mgr->End);
  mgr->GameRevive();
  // The failure happened on planetTwo, yet play resumes on planetOne: the object changes and the
  // type stays.
  EXPECT_EQ(mgr->CurrentPlanet(), planetOne);
  EXPECT_EQ(mgr->PlanetNum(), type);
  EXPECT_EQ(mgr->DestroyCount(), 1);
  EXPECT_TRUE(mgr->GameStart);
  EXPECT_FALSE(mgr->End);
  // After a revive the speed is the type's base times 10, not the level factor used after a
  // success.
  EXPECT_NEAR(mgr->ForceWaveSpeed(), mgr->m_PlantArray[size_t(type)].m_AcceleratedSpeed * 10, 1e-5f);
  for (auto* planet : {planetOne, planetTwo}) EXPECT_EQ(planet->transform()->position(), kPlanetStart);
  // The removal of the pieces shows only after a frame has passed.
  Frames(1);
  EXPECT_EQ(PiecesOnRight(planetOne), 0) << "the crack pieces go with the reset";
}

TEST_F(PlayFixture, TheBackKeyOpensTheExitWallOnceUntilItClosesAndSilencesTheInterstitial) {
  auto key = std::make_unique<BackKey>();
  // The engine takes ownership of the key, so a plain pointer is kept to press it later; it is
  // good only while the engine holds that source.
  BackKey* back = key.get();
  engine->SetInputSource(std::move(key));
  Make("Shop")->AddComponent<TolvaneGame::Tools::Shop::Shop>();
  TolvaneGame::Tools::Shop::Shop::canShowAd = true;
  Frames(1);
  // Shows that an interstitial does appear before the back key is used. Otherwise the unchanged
  // count at the end would prove nothing.
  mgr->ShowImageAds();
  ASSERT_EQ(plugin.ArgsOf("showBigAdWithPlacementInterval").size(), 1u);
  // A press of one frame, in whichever of the six frames of a 0.1 s cycle it falls (one of
  // them runs no fixed step): GameMgr reads the key in its fixed step.
  const auto press = [&] {
    back->frames = 1;
    // One frame with the key down and two with it up, enough for a fixed step to follow the press
    // and for the next press to count as a new one.
    Frames(3);
  };
  for (int offset = 0; offset < 6; ++offset) {
    SCOPED_TRACE("frame " + std::to_string(offset) + " of six");
    while (platform::Time::frameCount() % 6 != offset) Frames(1);
    const size_t walls = plugin.ArgsOf("showExitAppWall").size();
    press();
    EXPECT_EQ(plugin.ArgsOf("showExitAppWall").size(), walls + 1);
    // The wall is still open, so a second press must not ask for another.
    press();
    EXPECT_EQ(plugin.ArgsOf("showExitAppWall").size(), walls + 1) << "once until the wall closes";
    // Closing the wall lets the next round's press open it again.
    mgr->AppWallClose();
  }

  mgr->ShowImageAds();
  EXPECT_EQ(plugin.ArgsOf("showBigAdWithPlacementInterval").size(), 1u) << "the back key was used in this scene";
}

TEST_F(PlayFixture, ReturningFromTheBackgroundCountsTheFirstOpenOfEachUtcDayOnce) {
  Frames(1);
  Quorbit::GameData& data = Quorbit::GameData::Inst();
  data.LastOpenAppTime = platform::DateTime(2026, 5, 31, 23, 0, 0, platform::DateTimeKind::Utc);
  // Set beforehand so that the first open of a new day can be seen to clear them.
  data.TodayFirstShowAds = data.TodayFirstShouldAds = true;
  // Searches the text arguments of every recorded plugin call, so it does not matter which call
  // carries the event.
  const auto opens = [&] {
    int n = 0;
    for (const auto& args : plugin.calls)
      for (const auto& arg : args.args)
        if (const auto* text = std::get_if<std::string>(&arg)) n += text->find("AdsCoverage:FirstOpen") != std::string::npos;
    return n;
  };
  engine->ApplicationPause(true);
  EXPECT_EQ(opens(), 0) << "going to the background does nothing";
  engine->ApplicationPause(false);
  // A second return on the same day, which must leave the count at 1.
  engine->ApplicationPause(false);
  EXPECT_EQ(opens(), 1);
  EXPECT_FALSE(data.TodayFirstShowAds || data.TodayFirstShouldAds);
  // A full day later is the next UTC day whatever the hour, so the event counts once more.
  clock->Advance(24 * 3600);
  engine->ApplicationPause(false);
  EXPECT_EQ(opens(), 2);
}

}  // namespace
}  // namespace quorbit_play_test
