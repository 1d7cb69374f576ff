/*
 * Drives the home screen through the unlocking of its snake entry, 79200 seconds (22 hours) after
 * a stored start time. Tests put the start time in GameData and the network clock in
 * plugin->netTime, call Visit to open the screen, then change netTime and run Seconds so the
 * screen can react. The two clocks are separate: Seconds gives the screen time to run, while the
 * countdown follows netTime. Results are read from label texts, object visibility, GameData and
 * the plugin's recorded events.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/GameData.h"
#include "HomeScreenFixture.h"

using namespace home_test;
using Quorbit::GameData;

namespace {

constexpr const char* kSnake = "startui(Clone)/Scroll/Viewport/Content/snake";
constexpr const char* kLabel = "startui(Clone)/Scroll/Viewport/Content/snake/Unlock";
constexpr const char* kDialog = "startui(Clone)/UnlockedUI";
constexpr int64_t T = 1'700'000'000;

class UnlockTest : public HomeScreenFixture {
 protected:
  // The dialog object has to exist even while hidden, because the result of At is dereferenced
  // without a null check.
  bool DialogShown() { return At(kDialog)->activeSelf(); }
  bool WaitingShown() { return At(std::string(kLabel) + "/Loading1")->activeSelf(); }
};

TEST_F(UnlockTest, TheLastSecondCountsDownAndTheNextUnlocksWithOneAnnouncement) {
  GameData::Inst().snakeUnlockStartTime = T;
  // 79200 - 79199 leaves one second, the last value shown before the unlock.
  plugin->netTime = T + 79199;
  Visit();
  EXPECT_EQ(TextAt(kLabel), "Unlock in：0 h 0 m 1s");
  EXPECT_FALSE(WaitingShown());
  EXPECT_NE(GameData::Inst().SnakeUnlockedState, 1);

  plugin->netTime = T + 79200;
  Seconds(0.2);
  EXPECT_EQ(GameData::Inst().SnakeUnlockedState, 1);
  EXPECT_EQ(GameData::Inst().SnakeUnlockedUIShowedTime, 1);
  EXPECT_EQ(TextAt(kLabel), "");
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(plugin->Texts("firebaseEvent"), std::vector<std::string>{"UnlockGame_Brick_Unlock"});
  Seconds(0.2);  // the dialog has its texts a tenth of a second later
  EXPECT_EQ(TextAt(std::string(kDialog) + "/Box/Title"), "Congratulations");
  EXPECT_EQ(TextAt(std::string(kDialog) + "/Box/Sure/Label"), "PLAY");
}

// 2038-01-19 03:14:08 UTC, 2^31 seconds: clocks pass it, 32-bit seconds do not.
constexpr int64_t k2038 = int64_t{1} << 31;

TEST_F(UnlockTest, TheCountdownStartsRunsAndUnlocksAcross2038) {
  // No start time is set here, so the visit itself has to store one, and it must survive beyond 32
  // bits.
  plugin->netTime = k2038 + 1000;
  Visit();
  EXPECT_EQ(GameData::Inst().snakeUnlockStartTime, k2038 + 1000);
  EXPECT_EQ(TextAt(kLabel), "Unlock in：22 h 0 m 0s");
  Leave();

  // Start and current time lie on opposite sides of the boundary: 105 seconds have passed, 79095
  // remain, which is 21 h 58 m 15 s.
  GameData::Inst().snakeUnlockStartTime = k2038 - 100;
  plugin->netTime = k2038 + 5;
  Visit();
  EXPECT_EQ(TextAt(kLabel), "Unlock in：21 h 58 m 15s");
  plugin->netTime = k2038 - 100 + 79200;
  Seconds(0.2);
  EXPECT_EQ(GameData::Inst().SnakeUnlockedState, 1);
}

TEST_F(UnlockTest, AnAnnouncementCountAtTheLargestIntStaysThere) {
  GameData::Inst().snakeUnlockStartTime = T;
  // One more increment would overflow a signed int, so the count has to stay put while the dialog
  // still appears.
  GameData::Inst().SnakeUnlockedUIShowedTime = std::numeric_limits<int>::max();
  plugin->netTime = T + 79199;
  Visit();
  plugin->netTime = T + 79200;  // unlocked on screen: always announced
  Seconds(0.2);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(GameData::Inst().SnakeUnlockedUIShowedTime, std::numeric_limits<int>::max());
}

TEST_F(UnlockTest, TheFirstVisitWithNetworkTimeStartsTwentyTwoHours) {
  plugin->netTime = T;
  Visit();
  EXPECT_EQ(GameData::Inst().snakeUnlockStartTime, T);
  EXPECT_EQ(TextAt(kLabel), "Unlock in：22 h 0 m 0s");
  // 3909 seconds have passed, leaving 75291: 20 h, 54 m and 51 s.
  plugin->netTime = T + 3600 + 5 * 60 + 9;
  Seconds(0.2);
  EXPECT_EQ(TextAt(kLabel), "Unlock in：20 h 54 m 51s");
}

TEST_F(UnlockTest, AnUnlockFoundAtStartIsAnnouncedOnceAcrossVisits) {
  GameData::Inst().snakeUnlockStartTime = T;
  // The wait ended 20800 seconds before this visit, so no countdown is seen running out.
  plugin->netTime = T + 100000;
  Visit();
  Seconds(0.2);
  EXPECT_EQ(GameData::Inst().SnakeUnlockedState, 1);
  EXPECT_EQ(GameData::Inst().SnakeUnlockedUIShowedTime, 1);
  EXPECT_TRUE(DialogShown());

  // The state and count in GameData outlast the screen, and so does the event list, which must
  // still hold a single entry after the second visit.
  Leave();
  Visit();
  Seconds(0.3);
  EXPECT_FALSE(DialogShown());
  EXPECT_FALSE(At(kLabel)->activeSelf());
  EXPECT_EQ(GameData::Inst().SnakeUnlockedUIShowedTime, 1);
  EXPECT_EQ(plugin->Texts("firebaseEvent"), std::vector<std::string>{"UnlockGame_Brick_Unlock"});
}

TEST_F(UnlockTest, WithoutNetworkTimeTheLabelWaitsAndPollsAndATapOnlyHints) {
  GameData::Inst().snakeUnlockStartTime = T;
  plugin->netTime = 0;
  Visit();
  EXPECT_EQ(TextAt(kLabel), "Unlock in:      h      m      s");  // as the art has it
  Tap(kSnake);
  Frames(1);
  EXPECT_FALSE(DialogShown());
  // ASSERT stops the test here if the hint is missing, since the next check reads a text inside
  // it.
  ASSERT_NE(At("startui(Clone)/hint(Clone)"), nullptr);
  EXPECT_EQ(TextAt("startui(Clone)/hint(Clone)/Des"), "Please keep the network connection.");
  Seconds(2.1);
  EXPECT_EQ(At("startui(Clone)/hint(Clone)"), nullptr);

  plugin->netTime = T + 60;
  Seconds(1.1);  // the next poll finds it
  EXPECT_EQ(TextAt(kLabel), "Unlock in：21 h 59 m 0s");
  plugin->netTime = 0;  // lost again while counting
  Seconds(0.2);
  EXPECT_TRUE(WaitingShown());
  // The placeholder returns in place of the last counted value; it has an ASCII colon, the live
  // countdown a full-width one.
  EXPECT_EQ(TextAt(kLabel), "Unlock in:      h      m      s");
  EXPECT_NE(GameData::Inst().SnakeUnlockedState, 1);
}

TEST_F(UnlockTest, TheLockedDialogCountsDownLiveAndClosesWithoutEvents) {
  GameData::Inst().snakeUnlockStartTime = T;
  plugin->netTime = T + 10;
  Visit();
  Tap(kSnake);
  Seconds(0.2);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(TextAt(std::string(kDialog) + "/Box/Title"), "Locked");
  // The dialog stays open while the clock moves, so the new text proves it refreshes: 79180
  // seconds are left.
  plugin->netTime = T + 20;
  Seconds(0.2);
  EXPECT_EQ(TextAt(std::string(kDialog) + "/Box/Time"), "Unlock in：21 h 59 m 40s");
  Tap(std::string(kDialog) + "/Box/Sure");
  Seconds(0.3);
  EXPECT_FALSE(DialogShown());
  EXPECT_TRUE(plugin->Texts("firebaseEvent").empty());
}

}  // namespace
