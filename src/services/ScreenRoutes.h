#pragma once
// Where the shop and the revive-video helper hand results to screens of the games. Each
// game's screen fills its entries when it is created and clears them when it goes; an empty
// entry means that screen is not open (or not part of the app yet), and the result is
// dropped as it would be with the screen closed. The snake's revive screen needs no entry:
// it is reached by name, as the component "ReviveUIController" on the object tagged
// "SnakeReviveUI".
#include <functional>
#include <string>

namespace TolvaneGame::Tools::Shop {

struct ScreenRoutes {
  static ScreenRoutes& Inst();

  // Home screen (StartUI): the game the player picked last ("snake" routes videos there),
  // and the button row rearranged once no-ads is owned.
  std::function<std::string()> SelectedGameName;
  std::function<void()> HomeBtnArrangeForNoAds;

  // Knife game (ParamManager, AudioManager): whether a knife run is on, where its video
  // outcome goes (1 finished, -1 not finished), and its music stopping for a video.
  std::function<bool()> IsKnifeGameRunning;
  std::function<void(int)> KnifeContinueRewardState;
  std::function<void()> KnifeStopMusic;
  std::function<void()> KnifeEndBtnArrangeForNoAds;
  // The main game's running total, which other games' share texts carry.
  std::function<int()> MainGameTotalScore;
  // Snake game: its end panel, set while that panel lives.
  std::function<void()> SnakeEndBtnArrangeForNoAds;

  // Main game (GameMgr and its panels): set while its manager exists.
  std::function<void()> MainGameRestartMusic;
  std::function<void()> MainGameEndBtnArrangeForNoAds;
  std::function<bool()> MainGameReviveShowing;
  std::function<void()> MainGameShowReviveBtn;
  std::function<void()> MainGameReviveVedioCallBack;
  std::function<void()> MainGameReviveVedioDefeatCallBack;

  // Back to no screens (tests, and a scene going away).
  void Clear() { *this = ScreenRoutes(); }
};

}  // namespace TolvaneGame::Tools::Shop
