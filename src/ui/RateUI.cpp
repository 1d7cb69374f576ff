/*
 * Binds the two-page rating board to its handlers and carries a star tap through to its result.
 * Init collects the stars and close buttons, and OnShow resets to an unlit first page. A star tap
 * then picks the store or the feedback page from its number. Every way out ends in Back, either at
 * once or through BackLater, which leaves time for the store or mail request first.
 */
#include "ui/RateUI.h"

#include <charconv>
#include <string>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/Extension.h"
#include "platform/log/Log.h"
#include "platform/ui/PointerListener.h"
#include "services/AnalysisMgr.h"
#include "services/SDKManagerOld.h"
#include "services/TolvaneIAPSDK.h"

namespace Quorbit {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

platform::Ref<platform::GameObject> Child(platform::GameObject* root, std::string_view path) {
  platform::GameObject* object = root ? Extension::ExtFindChild(root, path) : nullptr;
  if (!object) platform::Log::Error("rating board has no " + std::string(path));
  return platform::Ref<platform::GameObject>(object);
}

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Inst()) audio->PlayButtonAudio();
}

}  // namespace

void RateUI::Init() {
  UIBase::Init();
  platform::GameObject* root = UIObj.Get();
  page1 = Child(root, "board/page1");
  page2 = Child(root, "board/page2");
  starRoot = Child(page1.Get(), "stars");
  const auto listen = [this](const platform::Ref<platform::GameObject>& button,
                             void (RateUI::*handler)(platform::GameObject&)) {
    if (button) platform::PointerListener::Get(*button).onClick = [this, handler](platform::GameObject& o) {
      (this->*handler)(o);
    };
  };
  for (int n = 1; n <= 5; ++n) {
    auto star = Child(starRoot.Get(), std::to_string(n));
    // A missing star still adds an empty Ref, so index n - 1 belongs to star n whatever the art
    // lacks. SetStars skips the empty ones.
    starList.push_back(Child(star.Get(), "light"));
    listen(star, &RateUI::Star_OnClick);
  }
  listen(Child(page1.Get(), "close/click"), &RateUI::Close_OnClick);
  listen(Child(page2.Get(), "close/click"), &RateUI::CloseWithSound_OnClick);
  listen(Child(page2.Get(), "email"), &RateUI::Email_OnClick);
}

void RateUI::OnShow(const UIParams& paras) {
  UIBase::OnShow(paras);
  SetStars(0);
  if (page1) page1->SetActive(true);
  if (page2) page2->SetActive(false);
  GameData::Inst().rateInfo.FinishShow();
}

void RateUI::SetStars(int num) {
  // With num 3, indices 0 to 2 are lit and 3 and 4 go dark; num 0 clears the row.
  for (int index = 0; index < int(starList.size()); ++index)
    if (starList[index]) starList[index]->SetActive(index < num);
}

void RateUI::Back() {
  ConfigHelper::SeveConfig();
  OnHide(false, nullptr, {});
}

void RateUI::BackLater() {
  // The delayed call tests this Ref before it touches `this`, which may be gone along with the
  // board.
  platform::Ref<platform::GameObject> board = UIObj;
  const auto back = [this, board] {
    if (board) Back();
  };
  if (CoroutineManeged* calls = CoroutineManeged::Inst()) calls->AddDelayCoroutine(kCloseDelay, back);
  else back();
}

void RateUI::Star_OnClick(platform::GameObject& star) {
  if (isLock) return;
  GameData& data = GameData::Inst();
  data.RateOnClick = true;
  int n = 0;
  // The object's name is the rating: "4" gives n = 4 and the event "Process_1:Rate:1004". A name
  // that is no number leaves n at 0, which lights nothing and takes the feedback branch.
  std::from_chars(star.name.data(), star.name.data() + star.name.size(), n);
  SetStars(n);
  AnalysisMgr::OnUIEvent("Process_1:Rate:" + std::to_string(n + 1000));
  if (n >= 4) {
    SDKManagerOld::ShowRate();
    Lock();
    BackLater();
  } else {
    if (page1) page1->SetActive(false);
    if (page2) page2->SetActive(true);
  }
  data.rateInfo.FinishRate();
  // Saves again after FinishRate, because BackLater may not run its own save until kCloseDelay has
  // passed.
  ConfigHelper::SeveConfig();
}

void RateUI::Close_OnClick(platform::GameObject&) {
  if (!isLock) Back();
}

void RateUI::CloseWithSound_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  Back();
}

void RateUI::Email_OnClick(platform::GameObject&) {
  if (isLock) return;
  PlayButtonSound();
  TolvaneIAPSDK::emailTo(TolvaneIAPSDK::FEEDBACK_EMAIL, TolvaneIAPSDK::FEEDBACK_SUBJECT);
  Lock();
  BackLater();
}

}  // namespace Quorbit
