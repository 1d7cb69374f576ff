#pragma once
// The end screen of a Quorbit game: this game's score and the best, restart, home, the
// settings board, leaderboard, no-ads and share, and the end-of-game interstitial. Opened
// with the parameter 1 at the end of a game, with 0 (or nothing) when the settings board
// comes back to it.
#include <memory>
#include <string>

#include "platform/assets/AssetBundle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/UIBase.h"

namespace Quorbit {

class EndUI : public UIBase {
 public:
  ~EndUI() override;

  platform::Ref<platform::GameObject> m_KnifeBtn, m_SetBtn, m_RankBtn, m_NoAdsButton, m_ShareButton, m_Home, m_Restart;
  platform::Ref<platform::Text> m_ThisScore, m_BestScore;
  platform::Ref<platform::GameObject> m_NewBestHit;
  // The row has been laid out for a bought no-ads: the no-ads button shares from then on.
  bool NoAdsBtnRemove = false;

  void Init() override;
  void OnShow(const UIParams& param) override;

  void BtnArrange(bool noads);
  // The end-of-game interstitial, when the budget and the plug-in allow one.
  void ShowBidAd();

  void RestartBtn_OnClick(platform::GameObject& clicked);
  void HomeBtn_OnClick(platform::GameObject& clicked);
  void SetBtn_OnClick(platform::GameObject& clicked);
  void RankBtn_OnClick(platform::GameObject& clicked);
  void NoAdsBtn_OnClick(platform::GameObject& clicked);
  void ShareBtn_OnClick(platform::GameObject& clicked);
  void KnifeBtn_OnClick();

  // The share text with this game's score.
  static std::string GetShareText();

  // Bottom row: every button at this height, spaced evenly around the middle.
  static constexpr float kButtonRowY = 86;

 private:
  void Listen(const platform::Ref<platform::GameObject>& button, void (EndUI::*handler)(platform::GameObject&));
  platform::Ref<platform::GameObject> mBestScoreBlock;
  // The "coming soon" message of the knife button while the knife game is not in the app.
  std::shared_ptr<platform::Prefab> mHint;
};

}  // namespace Quorbit
