#pragma once
// The knife game's rating panel: five stars; four or five go to the store page (and the rate
// buttons go straight there from then on), fewer open the feedback page.
#include <vector>

#include "knife/IUI.h"
#include "platform/ui/CanvasGroup.h"

namespace Knife {

class RateUI : public IUI {
 public:
  RateUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root);

  void ShowLayer() override;
  void AfterShow() override;
  void Close();
  void Email();
  void ClickStar(int stars);
  void SetStars(int) {}

  bool canClick() const { return mCanClick; }

 private:
  bool mCanClick = false;
  bool mChosen = false;  // the store, the mail or close was chosen: the panel is on its way out
  platform::Ref<platform::GameObject> mRect, page1, page2, starRoot;
  std::vector<platform::Ref<platform::GameObject>> starList;
};

}  // namespace Knife
