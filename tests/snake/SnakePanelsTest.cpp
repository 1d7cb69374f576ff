// The shipped snake scene's panels: the revive offer's time-out, its one choice and the video's result
// coming back through the shop to the object tagged "SnakeReviveUI"; the end panel's run end, advert,
// restart, home and the click sound.
#include "SnakePanelsFixture.h"

#include "frame/FactoryManager.h"

namespace {

using namespace snake_panels_test;

// The tag lookup passes over inactive objects: the same call that finds nothing before the death
// returns the panel after it. Die() must return the very object found at load, so the scene's own
// hidden panel is switched on and no second one is made.
TEST_F(SnakePanelsTest, TheOfferIsHiddenAtLoadAndOpensWhenTheSnakeDiesWithAVideoReady) {
  EXPECT_TRUE(ScoreShown());
  platform::GameObject* panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(engine->world().FindWithTag("SnakeReviveUI"));
  ASSERT_EQ(Die(), panel);
  EXPECT_EQ(engine->world().FindWithTag("SnakeReviveUI"), panel) << "where the shop sends the video's result";
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(Child(panel, 3)->activeSelf()) << "decline comes later";
  Frames(1);
  EXPECT_FALSE(ScoreShown()) << "the offer shows the score itself";
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

TEST_F(SnakePanelsTest, LeftAloneTheOfferShowsDeclineAfter2sEmptiesItsRingIn5sAndEndsTheRun) {
  platform::GameObject* panel = Die();
  const auto* ring = Child(Child(panel, 1), 0)->GetComponent<platform::Image>();
  // Time is counted from the death. At 0.333 + 1.9 = 2.233 s decline is still hidden and 0.2 s
  // later, at 2.433 s, it is shown, which brackets a 2 s wait beginning 0.333 s in.
  Seconds(0.333 + 1.9);
  EXPECT_FALSE(Child(panel, 3)->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(Child(panel, 3)->activeSelf());
  // About 2.1 of the ring's 5 s are gone here. A ring emptying evenly would hold about 0.58, so
  // the 0.4 bound leaves room for frame steps and catches one that runs down too fast.
  EXPECT_GT(ring->fillAmount, 0.4f);
  EXPECT_EQ(GC::gameState, GC::GameState::B);
  // This brings the total to 6.033 s, past the ring's end at 0.333 + 5 = 5.333 s, so the refill
  // and the end of the run have both happened.
  Seconds(3.6);
  EXPECT_FLOAT_EQ(ring->fillAmount, 1) << "the empty ring is refilled for the next time";
  EXPECT_EQ(GC::gameState, GC::GameState::C) << "the run has ended";
  EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, 12);
  EXPECT_EQ(VideosAsked(), 0u);
}

TEST_F(SnakePanelsTest, TheFirstChoiceLocksTheOffer) {
  struct Case {
    const char* name;
    double before;  // seconds from the opening to the first tap
    // Both numbers are child indexes of the panel: 1 and 2 ask for the video, 3 declines.
    int first, second;
  };
  // The third case taps at 5.183 s, 0.15 s before the ring would be empty, and the 6 s waited
  // afterwards run far past that end: a choice made in time must stop the time-out from ending the
  // run. The decline case waits 3 s because decline is not shown before about 2.333 s.
  for (const Case c : {Case{"two taps on revive", 1, 1, 1}, Case{"revive then continue", 1, 1, 2},
                       Case{"revive as the ring runs out", 0.333 + 4.85, 1, 1}, Case{"decline then revive", 3, 3, 1}}) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, as the lock under test would otherwise swallow the first tap of
    // the next one. The count of videos asked for starts again too, since each revive case expects
    // exactly one.
    Close();
    Open();
    platform::GameObject* panel = Die();
    Seconds(c.before);
    Tap(panel, c.first);
    Frames(3);
    Tap(panel, c.second);
    Seconds(6);
    if (c.first == 3) {
      EXPECT_EQ(VideosAsked(), 0u);
      EXPECT_EQ(GC::gameState, GC::GameState::C);
    } else {
      EXPECT_EQ(VideosAsked(), 1u);
      EXPECT_EQ(GC::gameState, GC::GameState::D) << "frozen while the video plays";
    }
  }
}

TEST_F(SnakePanelsTest, AWatchedVideoRevivesTheSnake25LowerShieldedAndAFailedOneEndsTheRun) {
  Shop shop;
  platform::GameObject* panel = Die();
  // Read before the revive moves the snake: this height is the reference for the 25 units it is
  // set back.
  const float diedAt = sm->PartAmountTextMesh->transform()->position().y;
  AskForTheVideo(panel, 1);
  ASSERT_EQ(VideosAsked(), 1u);
  // The test plays the part of the video service by calling the shop's callback itself. No frame
  // runs before the checks below, so the panel must close and the snake return within this call.
  shop.OnVideoFinishCallBack("revive");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(GC::gameState, GC::GameState::A);
  EXPECT_TRUE(Snake::SnakeMovement::invincible);
  // Stops the test here if no ball came back, because front() on an empty container is undefined.
  ASSERT_FALSE(sm->balls.empty());
  EXPECT_NEAR(sm->balls.front()->transform()->position().y, diedAt - 25, 0.5f);
  EXPECT_EQ(GC::SCORE, 12) << "the run goes on";
  Frames(1);
  EXPECT_TRUE(ScoreShown());

  // A second death is not offered a revive; the next run's failed video ends it.
  Close();
  Open();
  Shop again;
  panel = Die();
  AskForTheVideo(panel, 2);
  again.OnVideoDefeatCallBack("revive");
  Frames(1);  // the end panel's start-up settles the run
  EXPECT_EQ(GC::gameState, GC::GameState::C);
  EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, 12);
}

// The snake scene started on its own, no home screen before it: it plays as if entered from home.
TEST_F(SnakePanelsTest, StartedWithoutTheHomeScreenTheOfferStaysAndAWatchedVideoRevives) {
  Close();
  // Changed while the scene is closed, so that the one opened next starts under the new setting.
  chosenAtHome = false;
  Open();
  Shop shop;
  platform::GameObject* panel = Die();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->activeSelf());
  AskForTheVideo(panel, 1);
  ASSERT_EQ(VideosAsked(), 1u);
  shop.OnVideoFinishCallBack("revive");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(GC::gameState, GC::GameState::A) << "the snake is back";
}

TEST_F(SnakePanelsTest, AWatchedVideoReachesTheSnakesOfferEvenWithTheMainGamesReviveScreenLoaded) {
  Shop shop;
  // The main game's revive screen, loaded and waiting for a video of its own.
  auto revive = Quorbit::FactoryManager::assetFactory().LoadQuorbitGameObject("reviveui", "reviveui");
  ASSERT_TRUE(revive);
  platform::GameObject* mainGameScreen = revive->Instantiate(Panel()->transform().parent());
  int mainGameHeard = 0;
  // The main game's screen claims to be showing and both of its callbacks count, so a result sent
  // the wrong way, watched or failed, would leave the count above zero.
  ScreenRoutes::Inst().MainGameReviveShowing = [] { return true; };
  ScreenRoutes::Inst().MainGameReviveVedioCallBack = [&] { ++mainGameHeard; };
  ScreenRoutes::Inst().MainGameReviveVedioDefeatCallBack = [&] { ++mainGameHeard; };
  platform::GameObject* panel = Die();
  AskForTheVideo(panel, 1);
  shop.OnVideoFinishCallBack("revive");
  EXPECT_EQ(mainGameHeard, 0);
  // A result handled by the wrong screen could also show as that screen closing, so it has to be
  // still open.
  EXPECT_TRUE(mainGameScreen->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(GC::gameState, GC::GameState::A) << "the snake is back";
  EXPECT_TRUE(Snake::SnakeMovement::invincible);
}

TEST_F(SnakeEndPanelTest, TheRunEndsOnceShowingItsScoreAgainstTheBestItHadToBeat) {
  struct Case {
    // The mark is also earned by equalling the best: 12 against 12 is a new best, 12 against 20 is
    // not.
    int best, score;
    const char* mark;
  } cases[] = {{10, 12, "NEW BEST"}, {12, 12, "NEW BEST"}, {20, 12, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    platform::GameObject* panel = DieForGood(c.best, c.score);
    ASSERT_TRUE(panel && panel->activeSelf());
    EXPECT_FALSE(Panel()->activeSelf()) << "no revive offer without a video";
    EXPECT_EQ(TextOf(panel, 1, 0), c.mark);
    EXPECT_EQ(TextOf(panel, 1, 1), std::to_string(c.score));
    // The panel keeps the best from before the run while the stored one moves on: after 12 against
    // 10 it reads 10 here, and BESTSCORE is already 12.
    EXPECT_EQ(TextOf(panel, 2, 0), std::to_string(c.best));
    EXPECT_EQ(GC::gameState, GC::GameState::C);
    EXPECT_FALSE(ScoreShown()) << "not over the end panel";
    EXPECT_EQ(Quorbit::GameData::Inst().LASTSCORE, c.score);
    EXPECT_EQ(Quorbit::GameData::Inst().BESTSCORE, std::max(c.best, c.score));
    // Three runs in a row each find one submission, so the count starts again with every run, and
    // a run settled twice would show as 2.
    EXPECT_EQ(scope.plugin->ArgsOf("submitScoreToCatagory").size(), 1u);
  }
}

TEST_F(SnakeEndPanelTest, RestartReloadsTheSceneForANewRunAndLocksOutHome) {
  platform::GameObject* panel = DieForGood(0, 7);
  const int runs = Quorbit::GameData::Inst().BrickPlayTimes;
  // The flag is static and outlives the scene, so it is raised by hand to prove that the reload
  // clears it.
  Snake::SnakeMovement::invincible = true;
  Tap(panel, 3);
  // No frame runs between the two taps, so home has to be locked out by the restart tap itself and
  // not by the scene going away.
  Tap(panel, 4);
  Seconds(1);
  // The reload replaces the scene's objects, so `panel` is not used from here on and the new ones
  // are reached through GC::Inst().
  ASSERT_TRUE(GC::Inst());
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, runs + 1) << "a fresh scene starts a new run";
  EXPECT_EQ(GC::gameState, GC::GameState::A);
  EXPECT_FALSE(Snake::SnakeMovement::invincible);
  EXPECT_FALSE(GC::Inst()->EndUI->gameObject()->activeSelf());
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "")) << "home was not tried as well";
}

TEST_F(SnakeEndPanelTest, TheFirstRunEndMayShowAnAdvertAndOneWithin60sOfPlayAfterItAdds15sAndShowsNone) {
  // The advert state is static and carries over from one scene to the next, so it is set here and
  // not taken as found. The second half of the test relies on that carry-over.
  GC::ShowBigAd = GC::ShouldShowBigAd = true;  // as at the app's start
  GC::AdDownTime = GC::ShouldAdDownTime = 0;
  scope.plugin->ints["isBigAdAvailableWithPlacementInterval"] = 1;
  DieForGood(0, 3);
  EXPECT_EQ(scope.plugin->ArgsOf("showBigAdWithPlacementInterval").size(), 1u);
  EXPECT_FALSE(GC::ShowBigAd);
  EXPECT_TRUE(Quorbit::GameData::Inst().TodayFirstShowAds);
  EXPECT_TRUE(Quorbit::GameData::Inst().TodayFirstShouldAds);
  const std::string saved = SavedRecord();
  EXPECT_NE(saved.find(R"(TodayFirstShowAds="True")"), std::string::npos) << "saved after the flags were set";
  EXPECT_NE(saved.find(R"(TodayFirstShouldAds="True")"), std::string::npos);

  // The next run plays about 5 s.
  Close();
  Open();
  // An advert is on offer again, so its absence below is the game's own decision. No video can be
  // fetched, so the death leads past the revive offer to the end panel.
  scope.plugin->ints["isBigAdAvailableWithPlacementInterval"] = 1;
  scope.plugin->ints["ifSucFetchIncentivizedVideoWithPlacement"] = 0;
  Seconds(5);
  // Taken before the death, because the end of the run adds its 15 s to the same counter: about
  // 5.2 becomes about 20.2, still short of the 60 s.
  const float played = GC::AdDownTime;
  EXPECT_NEAR(played, 5.2, 0.3);
  while (!sm->balls.empty()) sm->RemoveTail();
  Frames(2);
  EXPECT_TRUE(scope.plugin->ArgsOf("showBigAdWithPlacementInterval").empty());
  EXPECT_NEAR(GC::AdDownTime, played + 15, 0.1);
}

TEST_F(SnakeEndPanelTest, BuyingNoAdsOnTheOpenPanelLeavesThreeButtonsAndTheFormerNoAdsButtonShares) {
  platform::GameObject* panel = DieForGood(0, 3);
  platform::GameObject* row = Child(panel, 5);
  // Four buttons 150 apart and centred on 0 would stand at -225, -75, 75 and 225, which puts the
  // third, child 3, at 75. The three that remain later stand at -150, 0 and 150.
  EXPECT_FLOAT_EQ(Child(row, 3)->transform().localPosition.x, 75);
  ASSERT_TRUE(ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds);
  ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds();  // what the shop does once no-ads is bought
  // Arranged a second time on purpose: if each call added another share handler, the single tap
  // below would share twice.
  ScreenRoutes::Inst().SnakeEndBtnArrangeForNoAds();
  EXPECT_FALSE(Child(row, 4)->activeSelf()) << "the share button";
  EXPECT_FLOAT_EQ(Child(row, 1)->transform().localPosition.x, -150);
  EXPECT_FLOAT_EQ(Child(row, 2)->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(Child(row, 3)->transform().localPosition.x, 150);
  scope.plugin->calls.clear();
  Tap(row, 3);
  EXPECT_EQ(scope.plugin->ArgsOf("shareApp").size(), 1u) << "once, however often the row was arranged";
}

TEST_F(SnakeEndPanelTest, HomeGoesHomeOnceAfterAShortPauseAndLocksOutRestart) {
  OpenApp();
  platform::GameObject* panel = DieForGood(0, 7);
  ASSERT_TRUE(panel && panel->activeSelf());
  platform::AudioSource* click = Quorbit::AudioController::Inst()->m_ButtonAudio.Get();
  // Silenced first, so that a click heard later can only come from the taps below.
  click->Stop();
  scope.plugin->calls.clear();
  Tap(panel, 4);
  Tap(panel, 4);
  Tap(panel, 3);
  // Silence for 0.25 s and a click within the next 0.1 s place the pause between 0.25 and 0.35 s
  // after the tap.
  Seconds(0.25);
  EXPECT_FALSE(click->isPlaying());
  EXPECT_TRUE(Until([click] { return click->isPlaying(); }, 0.1));
  ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; })) << "not home";
  // Gives a restart that was queued by the third tap time to show itself before the checks.
  Seconds(1);
  EXPECT_EQ(GC::Inst(), nullptr) << "restart did not follow";
  int backHome = 0;
  for (const auto& args : scope.plugin->ArgsOf("firebaseEvent")) backHome += args.at(0) == platform::JavaValue(std::string("BackHome_Brick"));
  EXPECT_EQ(backHome, 1);
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, 1);
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

// A home scene damaged after the start is refused: the panel stays and takes the next choice.
TEST_F(SnakeEndPanelTest, ARefusedTripHomeLeavesThePanelAnswering) {
  // The damage is done to a private copy, so the shipped scenes stay whole, and the process id in
  // its name keeps test runs going on side by side apart.
  const std::filesystem::path copy = std::filesystem::temp_directory_path() /
                                     ("vexo-snake-scenes-" + std::to_string(::getpid()));
  std::filesystem::remove_all(copy);
  std::filesystem::copy(scenes, copy);
  scenes = copy;
  OpenApp();
  platform::GameObject* panel = DieForGood(0, 7);
  ASSERT_TRUE(panel && panel->activeSelf());
  // Written only after the app has started from the good file. It is valid JSON, but the object's
  // name is a number where a string belongs, so the load is refused on its content.
  std::ofstream(copy / "Home.json") << R"({"objects": [{"name": 7}]})";
  const int runs = Quorbit::GameData::Inst().BrickPlayTimes;
  Tap(panel, 4);
  Seconds(1);
  ASSERT_TRUE(GC::Inst());
  EXPECT_TRUE(EndPanel()->activeSelf());
  Tap(EndPanel(), 3);
  Seconds(1);
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, runs + 1) << "restart answered";
  std::filesystem::remove_all(copy);
}

TEST_F(SnakeEndPanelTest, TheEndPanelsButtonsClickOnlyWithSoundOn) {
  OpenApp();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    platform::GameObject* panel = DieForGood(0, 3);
    Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
    audio->IsAudioOn(on);
    platform::AudioSource* click = audio->m_ButtonAudio.Get();
    for (const int button : {2, 3, 4}) {  // leaderboard, no-ads, share
      click->Stop();
      Tap(Child(panel, 5), button);
      EXPECT_EQ(click->isPlaying(), on) << button;
    }
    click->Stop();
    Tap(panel, 4);  // home
    // Home clicks only after its pause, so the sound is waited for instead of read at once. With
    // sound off the wait has to run its full 0.4 s and come back false.
    EXPECT_EQ(Until([click] { return click->isPlaying(); }, 0.4), on) << "home";
  }
}

}  // namespace
