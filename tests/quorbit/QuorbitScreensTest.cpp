// The end, revive and pause screens in the running app: failures on purpose, the desktop
// plug-in's videos and interstitials, and what the saved record holds afterwards.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "QuorbitAppFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "quorbit/EndUI.h"
#include "quorbit/PauseUI.h"
#include "quorbit/ReviveBtn.h"
#include "quorbit/ReviveUI.h"
#include "ui/StartUI.h"

using namespace quorbit_test;
using Quorbit::GameData;
using Quorbit::LevelController;

namespace {

// The back key, down for as many frames as asked.
class BackKey : public platform::InputSource {
 public:
  void Poll(platform::InputState& state) override {
    state = {};
    state.backDown = frames > 0;
    if (frames > 0) --frames;
  }
  int frames = 0;
};

// A finger: one change a frame, down or up, at screen pixels from the bottom-left.
class Finger : public platform::InputSource {
 public:
  void Poll(platform::InputState& state) override {
    if (steps.empty()) return;
    const auto [down, at] = steps.front();
    steps.pop_front();
    state.pointerScreen = at;
    state.pointerDown = state.pointerHeld = down;
    state.pointerUp = !down;
  }
  std::deque<std::pair<bool, platform::Vec2>> steps;
};

class QuorbitScreensTest : public QuorbitAppFixture {
 protected:
  // Two frames of 1/60 s hold at least one fixed step of 0.02 s.
  void PressBack() {
    back->frames = 2;
    Frames(3);
  }
  BackKey* back = nullptr;
  std::unique_ptr<platform::EventSystem> pointer;

  void SavedScores(const std::string& best, const std::string& last, const std::string& games) {
    EXPECT_EQ(Saved("BestScore_new"), best);
    EXPECT_EQ(Saved("LastScore"), last);
    EXPECT_EQ(Saved("GameCount"), games);
  }
  int FirebaseSent(std::string_view name) const { return Sent("firebaseEvent", name); }
  int Interstitials() const { return plugin->Count("showBigAdWithPlacementInterval"); }
  std::string Text(const char* panel, std::string_view path) {
    return At(panel, path)->GetComponent<platform::Text>()->text;
  }
  // The app's scenes, with or without a (bare) knife game.
  std::filesystem::path ScenesWithKnife(bool knife) {
    const std::filesystem::path scenes = dir / "scenes";
    std::filesystem::copy(std::filesystem::path(VEXO_TEST_ASSET_DIR) / "Scenes", scenes);
    std::filesystem::remove(scenes / "Knife.json");
    if (knife) std::ofstream(scenes / "Knife.json") << R"({"objects": []})";
    return scenes;
  }
  void UnfinishedVideoEnds(const char* setting, const char* value) {
    StartApp();
    FailAndWait(4);
    ASSERT_TRUE(Shown("ReviveUI"));
    Set(setting, value);
    Tap("ReviveUI", "Continue");
    ASSERT_TRUE(Until([] { return Shown("EndUI"); }, 5));
    EXPECT_FALSE(Shown("ReviveUI"));
    EXPECT_EQ(LevelController::Inst()->ReviveCount, 0);
    EXPECT_EQ(FirebaseSent("FirstEnd"), 1);
    EXPECT_EQ(Saved("FirstEnd"), "True");
    SavedScores("4", "4", "1");
  }
  // Fails and returns as soon as the panel shows.
  void FailUntilShown(const char* panel, int score) {
    Fail(score);
    ASSERT_TRUE(Until([panel] { return Shown(panel); }, 2)) << panel;
  }
  // The first game fails onto the revive screen, declines, and lands on the end screen; the
  // end screen is made after the revive screen, so it lies on top of it from then on. The
  // screens are laid out and take the pointer, as in the app.
  void DeclineToTheEndScreen(int score) {
    StartApp();
    pointer = std::make_unique<platform::EventSystem>(*engine);
    FailUntilShown("ReviveUI", score);
    Seconds(2.5);
    Tap("ReviveUI", "Thanks");
    ASSERT_TRUE(Shown("EndUI"));
    Frames(1);  // laid out
  }
  static platform::Rect OnScreen(const char* panel, std::string_view path) {
    return At(panel, path)->GetComponent<platform::RectTransform>()->ScreenRect();
  }
  // The music of the game, as the start scene holds it.
  static platform::AudioSource* Music() { return Quorbit::AudioController::Inst()->m_BackgroundAudio.Get(); }
  // Restart from the end screen and fail at once.
  void RestartAndFail(int score) {
    Tap("EndUI", "Restart");
    Frames(1);
    FailAndWait(score);
  }
};

TEST_F(QuorbitScreensTest, RestartPressedTwiceResetsOnceAndTheFirstEndIsReportedOnlyForTheFirstGame) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(7);
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_FALSE(Shown("ReviveUI"));
  EXPECT_FALSE(Shown("PlayingUI"));
  EXPECT_EQ(FirebaseSent("PlanetFirstEnd"), 1);
  EXPECT_EQ(FirebaseSent("FirstEnd"), 1);
  EXPECT_EQ(Text("EndUI", "ThisScore/Score"), "7");
  EXPECT_EQ(Text("EndUI", "BestScore/Score"), "7");
  // The first game beat the empty record: the new-best mark instead of the best block.
  EXPECT_TRUE(At("EndUI", "ThisScore/Hit")->activeSelf());
  EXPECT_FALSE(At("EndUI", "BestScore")->activeSelf());
  SavedScores("7", "7", "1");
  EXPECT_EQ(Saved("FirstEnd"), "True");

  const int plays = GameData::Inst().QuorbitPlayingCount;
  Tap("EndUI", "Restart");
  Tap("EndUI", "Restart");
  EXPECT_EQ(GameData::Inst().QuorbitPlayingCount, plays + 1);
  EXPECT_FALSE(Shown("EndUI"));
  EXPECT_TRUE(Shown("PlayingUI"));
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 0);
  WaitForStrike();

  FailAndWait(3);
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_EQ(FirebaseSent("PlanetFirstEnd"), 1);
  EXPECT_EQ(Text("EndUI", "ThisScore/Score"), "3");
  EXPECT_EQ(Text("EndUI", "BestScore/Score"), "7");
  EXPECT_FALSE(At("EndUI", "ThisScore/Hit")->activeSelf());
  EXPECT_TRUE(At("EndUI", "BestScore")->activeSelf());
  SavedScores("7", "3", "2");
}

TEST_F(QuorbitScreensTest, AWatchedVideoContinuesTheGameAndTheNextFailureGoesStraightToTheEnd) {
  StartApp();
  FailAndWait(5);
  ASSERT_TRUE(Shown("ReviveUI"));
  EXPECT_FALSE(Shown("EndUI"));
  EXPECT_EQ(Text("ReviveUI", "Score/Score"), "5");
  // Saved as the score settles: a player who quits here keeps the new best.
  SavedScores("5", "5", "1");

  Tap("ReviveUI", "Revive");
  EXPECT_EQ(plugin->Count("showIncentivizedVideoWithPlacement"), 1);
  // The video runs 3 s headless and is watched to the end.
  ASSERT_TRUE(Until([] { return LevelController::Inst()->ReviveCount == 1; }, 5));
  EXPECT_FALSE(Shown("ReviveUI"));
  EXPECT_FALSE(Shown("EndUI"));
  EXPECT_TRUE(Shown("PlayingUI"));
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 5);
  EXPECT_TRUE(Game()->GameStart);
  EXPECT_EQ(Game()->PlayingState, Quorbit::PlayingState::WAIT);
  Seconds(0.6);
  EXPECT_NE(Game()->PlayingState, Quorbit::PlayingState::WAIT);
  // Saved at once: the failure before the video already counted the game.
  SavedScores("5", "5", "1");
  WaitForStrike();

  FailAndWait(9);
  EXPECT_TRUE(Shown("EndUI"));
  EXPECT_FALSE(Shown("ReviveUI"));
  EXPECT_EQ(plugin->Count("showIncentivizedVideoWithPlacement"), 1);
  EXPECT_TRUE(At("EndUI", "ThisScore/Hit")->activeSelf());
  // Revived, it is still one game.
  SavedScores("9", "9", "1");
}

TEST_F(QuorbitScreensTest, ARevivedGameFailingAgainWithoutNewPointsStillShowsItsNewBestAndCountsOnce) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(3);
  Seconds(4);  // the first end screen's interstitial comes and goes: no video while it shows
  Tap("EndUI", "Restart");
  WaitForStrike();
  Set("video-ready", "1");
  FailAndWait(5);
  Tap("ReviveUI", "Revive");
  ASSERT_TRUE(Until([] { return LevelController::Inst()->ReviveCount == 1; }, 5));
  WaitForStrike();

  FailAndWait(5);  // the first failure already made 5 the best
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_TRUE(At("EndUI", "ThisScore/Hit")->activeSelf());
  EXPECT_FALSE(At("EndUI", "BestScore")->activeSelf());
  EXPECT_EQ(GameData::Inst().OldBestScore, 3);
  SavedScores("5", "5", "2");
  EXPECT_EQ(plugin->Count("submitScoreToCatagory"), 2);  // 3, then 5 once
}

TEST_F(QuorbitScreensTest, ARevivedGameRestartedFromThePauseScreenCountsOnce) {
  StartApp();
  FailAndWait(2);
  Tap("ReviveUI", "Revive");
  ASSERT_TRUE(Until([] { return LevelController::Inst()->ReviveCount == 1; }, 5));
  WaitForStrike();
  // Usable before its first strike: back at full size, and its pause button answers.
  EXPECT_EQ(Panel("PlayingUI")->UIObj->transform().localScale, platform::Vec3::One());
  Tap("PlayingUI", "Pause");
  ASSERT_TRUE(Shown("PauseUI"));
  Tap("PauseUI", "Restart");
  Seconds(0.3);
  EXPECT_EQ(GameData::Inst().GameCount, 1);
  WaitForStrike();
  Seconds(0.3);
  Tap("PlayingUI", "Pause");
  Tap("PauseUI", "Restart");  // a game abandoned before it failed counts
  Seconds(0.3);
  EXPECT_EQ(GameData::Inst().GameCount, 2);
}

TEST_F(QuorbitScreensTest, ARevivePressedBeforeTheCountDownStartsKeepsItStoppedThroughALongVideo) {
  Set("ad-seconds", "8");
  StartApp();
  FailUntilShown("ReviveUI", 5);
  Tap("ReviveUI", "Revive");  // within the 0.3 s before the count-down starts
  Seconds(7);
  EXPECT_FALSE(Shown("EndUI"));
  EXPECT_FALSE(At("ReviveUI", "Thanks")->activeSelf());
  ASSERT_TRUE(Until([] { return LevelController::Inst()->ReviveCount == 1; }, 2));
  EXPECT_TRUE(Shown("PlayingUI"));
}

TEST_F(QuorbitScreensTest, ASkippedVideoEndsOnTheEndScreenWithTheFirstEndReport) {
  // The video is offered while one is ready, and then not watched to the end.
  UnfinishedVideoEnds("video-outcome", "defeat");
}

TEST_F(QuorbitScreensTest, AVideoGoneByThePressEndsOnTheEndScreenWithTheFirstEndReport) {
  UnfinishedVideoEnds("video-ready", "0");
}

TEST_F(QuorbitScreensTest, TheDeclineButtonShowsAfterTwoPointThreeSecondsAndTheCountDownEndsWithoutTheFirstEndReport) {
  StartApp();
  FailUntilShown("ReviveUI", 2);
  Seconds(2.25);
  EXPECT_FALSE(At("ReviveUI", "Thanks")->activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(At("ReviveUI", "Thanks")->activeSelf());
  auto* ring = At("ReviveUI", "Revive/ReviveDownTime")->GetComponent<platform::Image>();
  EXPECT_NEAR(ring->fillAmount, 1 - 2.35f / 5, 0.02);
  EXPECT_EQ(Panel<Quorbit::ReviveUI>("ReviveUI")->m_ReviceBtn->m_DownTime.Get(), ring);

  // A video turning ready meanwhile must not restart the five seconds.
  TolvaneGame::Tools::Shop::Shop::Inst()->GetVideoing = true;
  TolvaneGame::Tools::Shop::Shop::Inst()->GetVedioTime = 1;
  Seconds(1.1);  // 3.45 s
  EXPECT_FALSE(TolvaneGame::Tools::Shop::Shop::Inst()->GetVideoing);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Ads:Ads:Video_Revival_Get"), 1);
  Seconds(1.75);  // 5.2 s
  EXPECT_FALSE(Shown("EndUI"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("EndUI"));
  EXPECT_FALSE(Shown("ReviveUI"));
  EXPECT_EQ(FirebaseSent("FirstEnd"), 0);
  EXPECT_EQ(Saved("FirstEnd"), "False");
  SavedScores("2", "2", "1");
}

TEST_F(QuorbitScreensTest, DecliningOpensTheEndScreenOnceWithTheFirstEndReport) {
  StartApp();
  FailAndWait(6);
  Seconds(2.5);
  Tap("ReviveUI", "Thanks");
  Tap("ReviveUI", "Thanks");
  EXPECT_TRUE(Shown("EndUI"));
  EXPECT_FALSE(Shown("ReviveUI"));
  EXPECT_EQ(FirebaseSent("PlayEnd_Planet"), 1);
  EXPECT_EQ(FirebaseSent("FirstEnd"), 1);
  // The count-down was stopped with the screen: it opens nothing later.
  Seconds(4);
  EXPECT_EQ(FirebaseSent("PlayEnd_Planet"), 1);
  SavedScores("6", "6", "1");
}

TEST_F(QuorbitScreensTest, AfterBuyingNoAdsTheEndScreenHasThreeButtonsAndTheThirdShares) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(23);
  ASSERT_TRUE(Shown("EndUI"));
  Seconds(4);  // the interstitial of the first end screen comes and goes
  Tap("EndUI", "Button/noads");
  Tap("EndUI", "Button/noads");
  Frames(3);
  EXPECT_EQ(plugin->Count("purchase"), 1);
  EXPECT_EQ(Saved("IsNoADS"), "True");
  const std::pair<const char*, float> row[] = {{"shezhi", -150}, {"rank", 0}, {"noads", 150}};
  for (const auto& [name, x] : row) {
    const auto at = At("EndUI", std::string("Button/") + name)->transform().localPosition;
    EXPECT_FLOAT_EQ(at.x, x) << name;
    EXPECT_FLOAT_EQ(at.y, 86) << name;
  }
  EXPECT_FALSE(At("EndUI", "Button/share")->activeSelf());
  const platform::Sprite* sharePicture = At("EndUI", "Button/share")->GetComponent<platform::Image>()->sprite.Get();
  EXPECT_EQ(At("EndUI", "Button/noads")->GetComponent<platform::Image>()->sprite.Get(), sharePicture);

  Tap("EndUI", "Button/noads");
  EXPECT_EQ(plugin->Count("shareApp"), 1);
  EXPECT_EQ(plugin->Count("purchase"), 1);
  const std::string shared = plugin->Texts("shareApp").back();
  EXPECT_NE(shared.find("23"), std::string::npos) << shared;
  EXPECT_EQ(shared.find("**"), std::string::npos) << shared;

  // Showing the screen again keeps the three, and no interstitial is asked for any more.
  const int shown = Interstitials();
  RestartAndFail(2);
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_FALSE(At("EndUI", "Button/share")->activeSelf());
  EXPECT_FLOAT_EQ(At("EndUI", "Button/noads")->transform().localPosition.x, 150);
  EXPECT_EQ(Interstitials(), shown);
}

TEST_F(QuorbitScreensTest, TheFirstEndScreenOfARunMayShowAnInterstitialAndTheNextNeedsThirtySecondsAndThreeOpenings) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(1);
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_EQ(Interstitials(), 1);
  // The ad lasts 3 s; closing it empties the budget.
  ASSERT_TRUE(Until([] { return TolvaneGame::Tools::Shop::Shop::Inst()->IsShowBigAd; }, 1));
  ASSERT_TRUE(Until([] { return !TolvaneGame::Tools::Shop::Shop::Inst()->IsShowBigAd; }, 5));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(BigAdController::Inst().RoundScore, 0);

  Tap("EndUI", "Restart");
  Seconds(29);
  FailAndWait(1);  // 30 s, one opening: 35
  EXPECT_EQ(Interstitials(), 1);
  RestartAndFail(1);  // two openings: about 42
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Ads:Ads:BigAds_Should_Show_End"), 1);
  RestartAndFail(1);  // three: 15 + 33
  EXPECT_EQ(Interstitials(), 2);
  SavedScores("1", "1", "4");
}

TEST_F(QuorbitScreensTest, TheMusicStopsForTheVideoAndTheInterstitialAndComesBackAfterEach) {
  StartApp();
  platform::AudioSource* music = Quorbit::AudioController::Inst()->m_BackgroundAudio.Get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  FailAndWait(3);
  Tap("ReviveUI", "Revive");
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(platform::AudioListener::pause());
  ASSERT_TRUE(Until([] { return LevelController::Inst()->ReviveCount == 1; }, 5));
  EXPECT_TRUE(music->isPlaying());
  WaitForStrike();

  // The first end screen of a run has an interstitial: silence until it closes.
  FailAndWait(4);
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(platform::AudioListener::pause());
  ASSERT_TRUE(Until([] { return !platform::AudioListener::pause(); }, 5));
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(QuorbitScreensTest, TheBackKeysExitWallShowsOncePerSceneAndKeepsTheEndInterstitialAway) {
  Set("video-ready", "0");
  StartApp();
  auto key = std::make_unique<BackKey>();
  back = key.get();
  engine->SetInputSource(std::move(key));
  PressBack();
  PressBack();
  EXPECT_EQ(plugin->Count("showExitAppWall"), 1);
  FailAndWait(2);
  ASSERT_TRUE(Shown("EndUI"));
  // Due by the budget, and held back because the player tried to leave.
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Ads:Ads:BigAds_Should_Show_End"), 1);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Ads:Ads:BigAds_End"), 0);
  EXPECT_EQ(Interstitials(), 0);

  Tap("EndUI", "home");
  ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; }, 3));
  Seconds(1);
  EnterQuorbit();
  PressBack();
  EXPECT_EQ(plugin->Count("showExitAppWall"), 2);
}

TEST_F(QuorbitScreensTest, TheKnifeButtonAnnouncesTheKnifeGameUntilItsSceneIsInTheApp) {
  Set("video-ready", "0");
  StartApp(ScenesWithKnife(false));
  FailAndWait(2);
  EXPECT_FALSE(At("EndUI", "KnifeBtn")->activeSelf());
  // Hidden at every showing; something else may still show and press it.
  Panel<Quorbit::EndUI>("EndUI")->KnifeBtn_OnClick();
  ASSERT_NE(At("EndUI", "hint(Clone)"), nullptr);
  EXPECT_EQ(Text("EndUI", "hint(Clone)/Des"), "KNIFE QUORBIT is coming soon.");
  EXPECT_EQ(FirebaseSent("PlanetEnd_Tap"), 0);
  Seconds(0.6);
  EXPECT_NE(Game(), nullptr);
  EXPECT_EQ(GameData::Inst().QuorbitPlayingCount, 1);
  Tap("EndUI", "Restart");
  EXPECT_TRUE(Shown("PlayingUI"));
}

TEST_F(QuorbitScreensTest, TheKnifeButtonEntersTheKnifeGameOnceItsSceneIsInTheApp) {
  Set("video-ready", "0");
  StartApp(ScenesWithKnife(true));
  FailAndWait(2);
  Panel<Quorbit::EndUI>("EndUI")->KnifeBtn_OnClick();
  EXPECT_EQ(At("EndUI", "hint(Clone)"), nullptr);
  EXPECT_EQ(FirebaseSent("PlanetEnd_Tap"), 1);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Process:EndPush\xEF\xBC\x9APlanetEnd_Tap"), 1);
  Seconds(0.6);
  EXPECT_EQ(platform::SceneManager::Current().ActiveSceneName(), "Knife");
  EXPECT_EQ(GameData::Inst().QuorbitPlayingCount, 0);
}

TEST_F(QuorbitScreensTest, SettingsFromTheEndScreenComeBackToIt) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(3);
  Tap("EndUI", "Button/shezhi");
  EXPECT_TRUE(Shown("SetUI"));
  EXPECT_FALSE(Shown("EndUI"));
  Seconds(0.5);
  Tap("SetUI", "Down/Back");
  EXPECT_TRUE(Shown("EndUI"));
  EXPECT_FALSE(Shown("SetUI"));
  // Coming back is not the end of another game.
  EXPECT_EQ(FirebaseSent("PlayEnd_Planet"), 1);
  Tap("EndUI", "Restart");
  EXPECT_TRUE(Shown("PlayingUI"));
}

TEST_F(QuorbitScreensTest, PauseContinuesRestartsAndLeavesForHomeWhichShowsTheScores) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(8);
  Tap("EndUI", "Restart");
  WaitForStrike();
  Seconds(0.3);  // the playing screen takes taps once it has faded in

  Tap("PlayingUI", "Pause");
  ASSERT_TRUE(Shown("PauseUI"));
  EXPECT_TRUE(Game()->mPause);
  Tap("PauseUI", "Continue");
  Tap("PauseUI", "Restart");  // ignored: continue has acted
  Seconds(0.2);
  EXPECT_FALSE(Game()->mPause);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_EQ(GameData::Inst().GameCount, 1);

  const int plays = GameData::Inst().QuorbitPlayingCount;
  Tap("PlayingUI", "Pause");
  Tap("PauseUI", "Restart");
  Seconds(0.3);
  EXPECT_TRUE(Game()->GameStart);
  EXPECT_FALSE(Game()->mPause);
  EXPECT_EQ(GameData::Inst().GameCount, 2);
  EXPECT_EQ(GameData::Inst().QuorbitPlayingCount, plays);

  WaitForStrike();
  Seconds(0.3);
  Tap("PlayingUI", "Pause");
  Tap("PauseUI", "Home");
  ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; }, 3));
  Seconds(0.5);
  EXPECT_EQ(Game(), nullptr);
  auto* home = Quorbit::StartSceneMono::Inst()->HomeUIMg().GetUI<Quorbit::StartUI>("StartUI");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->m_QuorbitBtn->m_BestScore->text, "8");
  EXPECT_EQ(home->m_QuorbitBtn->m_lastScore->text, "8");
  // The routes into the screens went with the scene.
  EXPECT_FALSE(TolvaneGame::Tools::Shop::ScreenRoutes::Inst().MainGameReviveVedioCallBack);
  EXPECT_FALSE(TolvaneGame::Tools::Shop::ScreenRoutes::Inst().MainGameEndBtnArrangeForNoAds);
}

// A home scene damaged after the start is refused: the pause and the end screen come back in
// front with their buttons answering, and the game goes on from them.
TEST_F(QuorbitScreensTest, ARefusedTripHomeLeavesThePauseAndEndScreensAnswering) {
  Set("video-ready", "0");
  const std::filesystem::path scenes = ScenesWithKnife(false);
  StartApp(scenes);
  std::ofstream(scenes / "Home.json") << R"({"objects": [{"name": 7}]})";

  Seconds(0.3);
  Tap("PlayingUI", "Pause");
  Tap("PauseUI", "Home");
  Seconds(0.6);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Shown("PauseUI"));
  Tap("PauseUI", "Continue");
  Seconds(0.2);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_FALSE(Game()->mPause);
  EXPECT_TRUE(Game()->GameStart) << "the resumed game takes strikes";

  WaitForStrike();
  FailAndWait(3);
  ASSERT_TRUE(Shown("EndUI"));
  Seconds(1);  // the entrance over: it no longer lifts the lock by itself
  Tap("EndUI", "home");
  Seconds(0.6);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Shown("EndUI"));
  Tap("EndUI", "Restart");
  EXPECT_FALSE(Shown("EndUI")) << "restart answered";
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot enter scene \"Home\""));
}

TEST_F(QuorbitScreensTest, TheEndScreensHomeButtonCountsATryAndLeavesOnce) {
  Set("video-ready", "0");
  StartApp();
  FailAndWait(4);
  Tap("EndUI", "home");
  Tap("EndUI", "home");
  EXPECT_EQ(GameData::Inst().TryCount, 1);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:UI:End_Home"), 1);
  ASSERT_TRUE(Until([] { return Quorbit::StartSceneMono::Inst() != nullptr; }, 3));
  Seconds(0.5);
  auto* home = Quorbit::StartSceneMono::Inst()->HomeUIMg().GetUI<Quorbit::StartUI>("StartUI");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->m_QuorbitBtn->m_BestScore->text, "4");
  SavedScores("4", "4", "1");
}

TEST_F(QuorbitScreensTest, PauseRestartStartsTheMusicOverWhenSoundIsOn) {
  Set("video-ready", "0");
  StartApp();
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    Seconds(0.3);
    Tap("PlayingUI", "Pause");
    EXPECT_FALSE(Music()->isPlaying());
    if (!soundOn) Tap("PauseUI", "Sound");
    Tap("PauseUI", "Restart");
    Seconds(0.3);
    EXPECT_EQ(Music()->isPlaying(), soundOn);
    WaitForStrike();
  }
}

TEST_F(QuorbitScreensTest, AFingerComingDownAsTheCountDownEndsDoesNotPressTheEndScreenOpeningUnderIt) {
  DeclineToTheEndScreen(2);
  const platform::Rect home = OnScreen("EndUI", "home");
  const platform::Vec2 onHome{home.x + home.width / 2, home.y + home.height / 2};
  Seconds(4);  // the interstitial comes and goes: no video while it shows
  Tap("EndUI", "Restart");
  WaitForStrike();
  FailUntilShown("ReviveUI", 3);
  auto finger = std::make_unique<Finger>();
  Finger& touch = *finger;
  engine->SetInputSource(std::move(finger));

  // Frames of one fixed step each, up to the one whose step ends the count-down.
  const Quorbit::ReviveBtn& countDown = *Panel<Quorbit::ReviveUI>("ReviveUI")->m_ReviceBtn;
  const auto lastStepNext = [&] { return countDown.mStartCountDown && countDown.mSurTime - 0.02f <= 0; };
  for (int i = 0; i < 400 && !lastStepNext(); ++i) engine->Frame(0.02);
  ASSERT_FALSE(Shown("EndUI"));
  touch.steps = {{true, onHome}, {false, onHome}};
  engine->Frame(0.02);  // the press is read, then the count-down ends and the end screen opens
  ASSERT_TRUE(Shown("EndUI"));
  Seconds(1);
  EXPECT_TRUE(Shown("EndUI"));
  EXPECT_EQ(GameData::Inst().TryCount, 0);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:UI:End_Home"), 0);

  // The next press is the player's answer to the end screen.
  touch.steps = {{true, onHome}, {false, onHome}};
  Frames(2);
  EXPECT_EQ(GameData::Inst().TryCount, 1);
}

TEST_F(QuorbitScreensTest, NoButtonOfTheReviveScreenLiesOverAButtonOfTheEndScreen) {
  DeclineToTheEndScreen(2);
  for (const char* revive : {"Revive", "Continue", "Thanks"})
    for (const char* end : {"Restart", "home", "Button/shezhi", "Button/rank", "Button/noads", "Button/share"}) {
      const platform::Rect a = OnScreen("ReviveUI", revive), b = OnScreen("EndUI", end);
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << revive << " over " << end;
    }
}

struct AdCase {
  const char* name;
  void (*deny)();  // what keeps the advert away; nothing for the case that shows one
};
void PrintTo(const AdCase& c, std::ostream* out) { *out << c.name; }

class EndInterstitialTest : public QuorbitScreensTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(EndInterstitialTest, OnlyAnAdvertAskedForIsReportedFlaggedAndSilencesTheMusic) {
  Set("video-ready", "0");
  StartApp();
  if (GetParam().deny) GetParam().deny();
  const int asked = GetParam().deny ? 0 : 1;
  FailAndWait(2);
  ASSERT_TRUE(Shown("EndUI"));
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Ads:Ads:BigAds_Should_Show_End"), 1);
  EXPECT_EQ(Interstitials(), asked);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:Ads:Ads:BigAds_End"), asked);
  EXPECT_EQ(Sent("gameAnalyticsEvent", "ButtonClicked:AdsCoverage:FirstShowAds"), asked);
  EXPECT_EQ(FirebaseSent("Ads_End_Planet"), asked);
  EXPECT_EQ(Saved("TodayFirstShowAds"), asked ? "True" : "False");
  EXPECT_EQ(Music()->isPlaying(), !asked);
}

INSTANTIATE_TEST_SUITE_P(
    Quorbit, EndInterstitialTest,
    ::testing::Values(AdCase{"Allowed", nullptr},
                      AdCase{"WithoutConsent", [] { TolvaneGame::Tools::Shop::Shop::canShowAd = false; }},
                      AdCase{"NoAdsBought", [] { TolvaneGame::Tools::Shop::Shop::Inst()->IsNoAds(true); }},
                      AdCase{"AfterTheBackKey", [] { Quorbit::GameMgr::Inst()->mEscape = true; }}),
    [](const ::testing::TestParamInfo<AdCase>& info) { return std::string(info.param.name); });

}  // namespace
