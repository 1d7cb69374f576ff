// The strike cycle in the real Quorbit scene, entered from home: a tap on the bar at its
// top cracks the first planet through the player's attack, the crack animation sends the
// next planet up to the player, and a weak tap there ends the game.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "QuorbitAppFixture.h"
#include "platform/assets/AssetBundle.h"
#include "platform/files/Files.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/PlanetController.h"
#include "quorbit/Player.h"
#include "quorbit/PlayingUI.h"
#include "quorbit/SliderController.h"

namespace quorbit_test {
namespace {

class QuorbitPlayRunTest : public QuorbitAppFixture {
 protected:
  // A tap on the strike area with the bar standing at `value`.
  static void TapAt(float value) {
    auto* screen = Panel<Quorbit::PlayingUI>("PlayingUI");
    ASSERT_NE(screen, nullptr);
    screen->m_SliderCon->mValue = value;
    screen->StrikeBtn_OnClick();
  }
};

TEST_F(QuorbitPlayRunTest, AStrikeAtTheTopCracksThePlanetAndTheNextOneRisesToThePlayer) {
  Set("video-ready", "0");
  StartApp();
  Quorbit::GameMgr* game = Game();
  Quorbit::PlanetController* first = game->m_PlanetOne.Get();
  Quorbit::PlanetController* second = game->m_PlanetTwo.Get();
  const platform::Vec3 standing = game->m_Player->transform()->position();

  TapAt(0.95f);
  EXPECT_EQ(game->PlayingState, Quorbit::PlayingState::STRIKE);
  ASSERT_TRUE(Until([&] { return game->LevelNum == 1; }, 4)) << "the crack never reached the judgement";
  EXPECT_EQ(game->DestroyCount(), 1);
  EXPECT_GT(first->m_RightChild->transform().childCount(), 0) << "segments on the cracked half";
  ASSERT_TRUE(Until([&] { return game->PlayingState == Quorbit::PlayingState::FLY; }, 3))
      << "the crack animation's event never sent the planets up";
  WaitForStrike();
  EXPECT_EQ(game->CurrentPlanet(), second);
  EXPECT_EQ(Quorbit::RoundData::Inst().TotalScore, 1);
  EXPECT_EQ(game->m_Player->transform()->position(), standing) << "the planets come to the player";
  // Its top has come up to the player's feet, not past them.
  const float top = second->transform()->position().y + second->transform()->localScale.y * 0.5f;
  EXPECT_NEAR(top, standing.y, 0.4f);

  TapAt(0.1f);  // from the second planet on, a weak tap counts
  ASSERT_TRUE(Until([&] { return game->End; }, 4));
  EXPECT_FALSE(game->GameStart);
  ASSERT_TRUE(Until([] { return Shown("EndUI"); }, 2));
  EXPECT_EQ(Quorbit::GameData::Inst().LastScore, 1);
}

// The canvas keeps the width of a tall screen and the height of a wide one, chosen with the
// scene's load, before its first frame of play.
TEST_F(QuorbitPlayRunTest, TheCanvasFitsTheScreensShapeFromTheLoad) {
  const struct {
    int width, height;
    float match;
  } cases[] = {{1080, 2400, 0}, {1080, 1440, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    platform::Screen::Set(c.width, c.height);
    BootToHome();
    LoadQuorbit();
    ASSERT_TRUE(Game()->m_CanvasScaler);
    EXPECT_EQ(Game()->m_CanvasScaler->matchWidthOrHeight, c.match);
  }
  platform::Screen::Set(1080, 1920);
}

// The player's skeleton is built with the scene, not by the skin switch in the first frame of play.
TEST_F(QuorbitPlayRunTest, ThePlayersSkeletonIsBuiltAtTheLoad) {
  BootToHome();
  LoadQuorbit();
  const platform::SkeletonAnimation* player = Quorbit::AnimatorController::Inst()->m_PlayerAni.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->built());
}

// Every bundle play asks for by name is read with the scene: from the first planet through
// a crack to the end screen, no frame of play reads one.
TEST_F(QuorbitPlayRunTest, PlayFromTheFirstPlanetToTheEndScreenReadsNoBundle) {
  Set("video-ready", "0");
  BootToHome();
  LoadQuorbit();
  const std::filesystem::path bundles = platform::Files::StreamingAssetsPath() / "Data";
  std::map<std::string, int> reads;
  for (const auto& file : std::filesystem::directory_iterator(bundles))
    reads[file.path().filename().string()] = platform::AssetBundle::LoadCount(file.path());

  WaitForStrike();
  TapAt(0.95f);
  ASSERT_TRUE(Until([] { return Game()->LevelNum == 1; }, 4)) << "the crack never reached the judgement";
  WaitForStrike();
  TapAt(0.1f);
  ASSERT_TRUE(Until([] { return Shown("EndUI"); }, 6));
  Seconds(1);
  for (const auto& [bundle, before] : reads)
    EXPECT_EQ(platform::AssetBundle::LoadCount(bundles / bundle), before) << bundle << " was read in play";
}

// The bundles Quorbit's manager opens at load are read and parsed while the home screen shows:
// here every bundle file is damaged by the time the player enters, and the entry still has
// all its screens and pictures.
TEST_F(QuorbitPlayRunTest, EnteringFromHomeTakesItsBundlesReadAheadNotFromTheDisk) {
  const std::filesystem::path built = VEXO_TEST_ASSET_DIR, assets = dir / "assets";
  std::filesystem::create_directories(assets);
  for (const auto& entry : std::filesystem::directory_iterator(built))
    if (entry.path().filename() != "Data") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
  std::filesystem::copy(built / "Data", assets / "Data");
  platform::Files::SetAssetsPath(assets);

  BootToHome();
  const std::vector<std::string> ahead = Quorbit::GameMgr::BundlesOpenedAtLoad();
  const auto allRead = [&] {
    return std::all_of(ahead.begin(), ahead.end(),
                       [&](const std::string& name) { return platform::AssetBundle::LoadCount(assets / "Data" / name) > 0; });
  };
  for (int i = 0; i < 500 && !allRead(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(allRead());
  for (const auto& entry : std::filesystem::directory_iterator(assets / "Data")) std::ofstream(entry.path()) << "damaged";
  log.Clear();

  LoadQuorbit();
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("asset bundle"), std::string::npos) << line.text;
  Frames(2);
  EXPECT_NE(Panel<Quorbit::PlayingUI>("PlayingUI"), nullptr);
  EXPECT_TRUE(Game()->SwitchTexture());
  platform::Files::SetAssetsPath(built);
}

}  // namespace
}  // namespace quorbit_test
