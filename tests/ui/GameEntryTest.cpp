/*
 * Checks that a game can be entered from the home screen only when its scene file is in the app's
 * scenes folder. Without the file, a tap on the game's entry or on the announcement's PLAY shows a
 * hint and leaves the event records, the first-play flag and the chosen name untouched. With it,
 * the same taps send their events and put the name in StartUI::GameName. The unlock state is
 * shared game data that has to be set before the screen is opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/GameData.h"
#include "HomeScreenFixture.h"

using namespace home_test;
using Quorbit::GameData;

namespace {

constexpr const char* kEntries = "startui(Clone)/Scroll/Viewport/Content/";
constexpr const char* kHint = "startui(Clone)/hint(Clone)";
constexpr const char* kDialog = "startui(Clone)/UnlockedUI";
constexpr int64_t T = 1'700'000'000;

class GameEntryTest : public HomeScreenFixture {
 protected:
  // The chosen name is static, so one left by an earlier test would break the check that a refused
  // tap chooses nothing.
  GameEntryTest() { Quorbit::StartUI::GameName.clear(); }
  // The home screen with the snake game unlocked; `justNow` brings up its announcement.
  Quorbit::StartUI& VisitUnlocked(bool justNow) {
    GameData::Inst().snakeUnlockStartTime = int(T);
    // State and shown count both at 0 make the announcement appear; both at 1 mark it as already
    // seen.
    GameData::Inst().SnakeUnlockedState = justNow ? 0 : 1;
    GameData::Inst().SnakeUnlockedUIShowedTime = justNow ? 0 : 1;
    plugin->netTime = T + 100000;
    Quorbit::StartUI& screen = Visit();
    Seconds(0.2);  // the dialog has its texts
    // Opening the screen may send events of its own, so the record is emptied and only the tap's
    // events are counted.
    plugin->calls.clear();
    return screen;
  }
  // A game's scene put into the app's scenes folder.
  void AddScene(const std::string& name) {
    std::filesystem::create_directories(dir / "assets" / "Scenes");
    std::ofstream(dir / "assets" / "Scenes" / (name + ".json")) << R"({"objects": []})";
  }
  bool Recorded() { return plugin->Count("firebaseEvent") + plugin->Count("gameAnalyticsEvent") > 0; }
};

TEST_F(GameEntryTest, AGameNotInTheAppOnlySaysSoAndRecordsNothing) {
  const struct {
    std::string tap;
    bool announced;
    const char* hint;
  } cases[] = {
      {std::string(kEntries) + "knife", false, "KNIFE QUORBIT is coming soon."},
      {std::string(kEntries) + "snake", false, "BRICK QUORBIT is coming soon."},
      {std::string(kDialog) + "/Box/Sure", true, "BRICK QUORBIT is coming soon."},  // the announcement's PLAY
  };
  for (const auto& c : cases) {
    Quorbit::StartUI& screen = VisitUnlocked(c.announced);
    ASSERT_EQ(At(kDialog)->activeSelf(), c.announced);
    Tap(c.tap);
    Frames(1);
    ASSERT_NE(At(kHint), nullptr) << c.tap;
    EXPECT_EQ(TextAt(std::string(kHint) + "/Des"), c.hint);
    EXPECT_FALSE(Recorded()) << c.tap;
    EXPECT_FALSE(GameData::Inst().FirstPlayGame) << c.tap;
    // A refused tap must not leave the screen locked, or no other entry would answer afterwards.
    EXPECT_FALSE(screen.isLock) << c.tap;
    EXPECT_TRUE(Quorbit::StartUI::GameName.empty()) << c.tap;
    Seconds(0.3);
    EXPECT_FALSE(At(kDialog)->activeSelf()) << c.tap;
    Leave();
  }
}

TEST_F(GameEntryTest, AGameEntersOnceItsSceneIsInTheApp) {
  AddScene("Knife");
  AddScene("Snake");
  VisitUnlocked(/*justNow=*/true);
  Tap(std::string(kDialog) + "/Box/Sure");
  EXPECT_EQ(plugin->Texts("firebaseEvent"),
            (std::vector<std::string>{"UnlockGame_Brick_Play", "FirstStart", "Home_Brick"}));
  EXPECT_TRUE(GameData::Inst().FirstPlayGame);
  EXPECT_EQ(Quorbit::StartUI::GameName, "snake");
  EXPECT_EQ(At(kHint), nullptr);

  Leave();
  plugin->calls.clear();
  Visit();
  Tap(std::string(kEntries) + "knife");
  // "FirstStart" is missing this time because the snake's entry has already set FirstPlayGame,
  // which carries over to this second visit.
  EXPECT_EQ(plugin->Texts("firebaseEvent"), std::vector<std::string>{"Home_Knife"});
  EXPECT_EQ(Quorbit::StartUI::GameName, "knife");
}

}  // namespace
