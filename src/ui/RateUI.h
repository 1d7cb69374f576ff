#pragma once
// The five-star rating board. Four or five stars go to the store's rating page and close
// the board; fewer turn it to a feedback page that offers an e-mail to us.
#include <vector>

#include "ui/UIBase.h"

namespace Quorbit {

class RateUI : public UIBase {
 public:
  platform::Ref<platform::GameObject> page1, page2, starRoot;
  // The lit part of stars 1 to 5.
  std::vector<platform::Ref<platform::GameObject>> starList;

  void Init() override;
  void OnShow(const UIParams& paras) override;
  void SetStars(int num);
  // Saves, then hides the board.
  void Back();
  void LocalSet() {}

  void Star_OnClick(platform::GameObject& star);
  void Close_OnClick(platform::GameObject& clicked);
  void CloseWithSound_OnClick(platform::GameObject& clicked);
  void Email_OnClick(platform::GameObject& clicked);

  static constexpr float kCloseDelay = 1.5f;

 private:
  // Back() after the delay, unless the board has gone with its scene meanwhile.
  void BackLater();
};

}  // namespace Quorbit
