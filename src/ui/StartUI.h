#pragma once
// The home screen: the three game entries with their scores, the row of five buttons
// (settings, leaderboards, no-ads, rate, share) and short hints. Choosing a game fades the
// shade in and switches the scene half a second later; the snake entry stays locked until
// its countdown has run out and opens the unlock dialog meanwhile.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/assets/AssetBundle.h"
#include "platform/ui/ScrollRect.h"
#include "ui/GameScenes.h"
#include "ui/StartGameBtn.h"
#include "ui/UIBase.h"

namespace Quorbit {

class StartUI : public UIBase {
 public:
  using Game = Quorbit::Game;

  ~StartUI() override;

  // The hint label template; loaded in Init.
  std::shared_ptr<platform::Prefab> m_Hint() const { return mHint; }
  void m_Hint(std::shared_ptr<platform::Prefab> hint) { mHint = std::move(hint); }

  platform::Ref<StartGameBtn> m_QuorbitBtn, m_KnifeBtn;
  static inline platform::Ref<StartGameBtn> m_SnakeBtn;
  platform::Ref<platform::ScrollRect> m_slider;
  platform::Ref<platform::GameObject> m_SetBtn, m_RankBtn, m_NoAdsButton, m_RateButton, m_ShareButton;
  static inline platform::Ref<platform::GameObject> UnlockedUI;
  // "planet", "knife" or "snake": the game chosen last.
  static inline std::string GameName;
  bool NoAdsBtnRemove = false;

  void Init() override;
  void OnShow(const UIParams& param) override;

  // A message that goes away by itself.
  void Hint(const std::string& str);
  // Enters the snake game as the unlocked entry does (the unlock dialog's play button).
  static void snakeClick();
  // The open home screen's hint that `game` is not in the app yet: until then its entry only
  // says so, records nothing and stays on the home screen.
  static void HintNotInApp(Game game);
  void BtnArrange(bool noads);

  // The button handlers.
  void SetBtn_OnClick(platform::GameObject& clicked);
  void AdsBtn_OnClick(platform::GameObject& clicked);
  void RankBtn_OnClick(platform::GameObject& clicked);
  void RateBtn_OnClick(platform::GameObject& clicked);
  void ShareBtn_OnClick(platform::GameObject& clicked);
  void QuorbitBtn_OnClick();
  void KnifeBtn_OnClick();
  void SnakeBtn_OnClick();

  // The text shared from the home screen: the share text with the last Quorbit score.
  static std::string GetShareText();

 private:
  // Enters `game` unless this screen is locked or the game is not in the app yet.
  void ChooseGame(Game game);
  // Fades the shade in and switches to the game's scene state half a second later.
  static void EnterGame(Game game);
  static void GoToStoreRating();
  void Listen(const platform::Ref<platform::GameObject>& button, void (StartUI::*handler)(platform::GameObject&));

  std::shared_ptr<platform::Prefab> mHint;
};

}  // namespace Quorbit
