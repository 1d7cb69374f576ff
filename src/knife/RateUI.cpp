/*
 * Grows the board in, turns a tap on a star into the store page or the feedback page, and shrinks
 * the board away again. The ways out all go through Close, which sets mChosen; from then until the
 * next ShowLayer, further taps do nothing. mCanClick only reports through canClick() that the
 * board has finished growing, and no handler here tests it.
 */
#include "knife/RateUI.h"

#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/PointerListener.h"
#include "services/AppShare.h"
#include "services/TolvaneIAPSDK.h"

namespace Knife {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

constexpr double kTurnSeconds = 0.2;

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

RateUI::RateUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root) {
  if (!root) return;
  mRect = Child("board");
  page1 = Child("board/page1");
  page2 = Child("board/page2");
  starRoot = Child("board/page1/stars");
  const auto listen = [this](platform::GameObject* button, std::function<void()> action) {
    if (button) platform::PointerListener::Get(*button).onClick = [go = Guarded(std::move(action))](platform::GameObject&) { go(); };
  };
  for (int star = 1; star <= 5; ++star) {
    platform::GameObject* button = Child("board/page1/stars/" + std::to_string(star));
    // An entry is added even when the button is missing, so star 3 is at starList[2] whatever the
    // prefab lacks.
    starList.emplace_back(button);
    listen(button, [this, star] { ClickStar(star); });
  }
  listen(Child("board/close"), [this] { Close(); });
  listen(Child("board/page2/email"), [this] { Email(); });
}

void RateUI::ShowLayer() {
  IUI::ShowLayer();
  mChosen = false;
  if (platform::GameObject* board = mRect.Get()) board->transform().localScale = {0, 0, 1};
}

void RateUI::AfterShow() {
  mCanClick = false;
  Show(page1, true);
  Show(page2, false);
  platform::GameObject* board = mRect.Get();
  if (!board) return;
  if (auto* group = board->GetComponent<platform::CanvasGroup>()) {
    group->alpha = 0;
    platform::DOFade(*group, 1, kTurnSeconds).SetLink(*board);
  }
  platform::DOScale(board->transform(), 1, kTurnSeconds).SetLink(*board).OnComplete(Guarded([this] { mCanClick = true; }));
}

// The stars and the mail answer before the board has grown, but only the first choice counts.
void RateUI::ClickStar(int stars) {
  if (mChosen) return;
  // Three stars turn to page2 and leave mChosen clear, so the mail and close buttons still answer.
  // Four go on to the store.
  if (stars <= 3) {
    Show(page1, false);
    Show(page2, true);
    return;
  }
  TolvaneIAPSDK::showRateApp(Quorbit::StorePackageId(), Quorbit::StoreAppId());
  Quorbit::GameData::Inst().RateOnClick = true;
  Quorbit::ConfigHelper::SeveConfig();
  Close();  // locks the panel
}

// Setting mChosen is left to Close: set here first, it would make Close return at once and the
// panel would stay up.
void RateUI::Email() {
  if (mChosen) return;
  TolvaneIAPSDK::emailTo(TolvaneIAPSDK::FEEDBACK_EMAIL, TolvaneIAPSDK::FEEDBACK_SUBJECT);
  Close();
}

void RateUI::Close() {
  if (mChosen) return;
  mChosen = true;
  mCanClick = false;
  platform::GameObject* board = mRect.Get();
  if (!board) {
    HideLayer();
    return;
  }
  if (auto* group = board->GetComponent<platform::CanvasGroup>()) platform::DOFade(*group, 0, kTurnSeconds).SetLink(*board);
  // Hiding hangs on the scale tween, which runs even when the board has no CanvasGroup to fade.
  platform::DOScale(board->transform(), 0, kTurnSeconds).SetLink(*board).OnComplete(Guarded([this] { HideLayer(); }));
}

}  // namespace Knife
