/*
 * Runs the snake entry's wait from a stored start time and the current network time, where zero
 * means that no network time is available. Start either shows the unlocked entry at once or leads
 * to TimeDownNow, directly or after polling. From there a repeating count updates the label until
 * the time is up or the network time is lost, which sends it back to polling. Unlocking saves the
 * state, changes the picture and opens the dialog through Announce.
 */
#include "ui/UnlockController.h"

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/FactoryManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "services/AnalysisMgr.h"
#include "services/TolvaneIAPSDK.h"
#include "ui/StartUI.h"
#include "ui/UnlockedUIController.h"

namespace Quorbit {

namespace {
constexpr double kCountStep = 0.1;
constexpr double kPollStep = 1;
}  // namespace

// The Invoke and InvokeRepeating calls below pass these names as strings, so a renamed method has
// to change in both places.
void UnlockController::Reflect(platform::ClassBuilder<UnlockController>& c) {
  c.Method("getCurrentTime", &UnlockController::getCurrentTime)
      .Method("LocalizationOfTime", &UnlockController::LocalizationOfTime)
      .Method("SendMessage", &UnlockController::SendMessage);
}

int64_t UnlockController::NetworkTime() { return TolvaneGame::Tools::IAP::TolvaneIAPSDK::getRealNetUTCTimeSec(); }

void UnlockController::ReadPicturesAhead() { FactoryManager::assetFactory().LoadQuorbitSprite("unlockedui", "snake_on"); }

void UnlockController::Start() {
  const GameData& data = GameData::Inst();
  SnakeUnlockedState = data.SnakeUnlockedState;
  UnlockedUIShowedTime = data.SnakeUnlockedUIShowedTime;
  UnlockStartTime = data.snakeUnlockStartTime;
  Sprites[0] = FactoryManager::assetFactory().LoadQuorbitSprite("unlockedui", "snake_on");
  platform::Transform* label = transform()->childCount() > 3 ? transform()->GetChild(3) : nullptr;
  Text = platform::Ref<platform::Text>(label ? label->gameObject()->GetComponent<platform::Text>() : nullptr);
  if (!Text) platform::Log::Error("the snake entry has no countdown label");
  platform::Ref<platform::GameObject>* dots[] = {&Loading1, &Loading2, &Loading3};
  for (int i = 0; label && i < 3 && i < label->childCount(); ++i)
    *dots[i] = platform::Ref<platform::GameObject>(label->GetChild(i)->gameObject());

  CurrentTime = NetworkTime();
  // An unlocked game needs no network time, so this path starts neither the poll nor the count.
  if (SnakeUnlockedState == 1) {
    MarkUnlocked();
    if (Text) Text->gameObject()->SetActive(false);
    return;
  }
  if (CurrentTime != 0) TimeDownNow();
  else PollNetworkTime();
}

void UnlockController::PollNetworkTime() {
  getCurrentTime();
  if (CurrentTime == 0) InvokeRepeating("getCurrentTime", kPollStep, kPollStep);
}

void UnlockController::getCurrentTime() {
  CurrentTime = NetworkTime();
  if (CurrentTime == 0) return;
  // The poll is cancelled before TimeDownNow, which may start the count or schedule the dialog's
  // texts; cancelling afterwards would stop those too.
  CancelInvoke();
  TimeDownNow();
}

void UnlockController::StartCounting() {
  LocalizationOfTime();
  // The first count has just run and may have unlocked the game or lost the network time. Either
  // case has already arranged what follows, so the repeat is not started here.
  if (SnakeUnlockedState != 1 && CurrentTime != 0) InvokeRepeating("LocalizationOfTime", kCountStep, kCountStep);
}

void UnlockController::TimeDownNow() {
  ShowWaiting(false);
  GameData& data = GameData::Inst();
  if (UnlockStartTime != 0) {
    // The start is stored, not the time left, so hours spent outside the app count too. With a
    // start of 1000 and a current time of 5000, 1000 + 79200 - 5000 leaves 75200 seconds.
    TimeRemaining = UnlockStartTime + UnlockTime - CurrentTime;
    if (TimeRemaining > 0) {
      StartCounting();
    } else {
      MarkUnlocked();
      if (Text) Text->text.clear();
      // The dialog's texts are set further down, after this call. That is early enough, because
      // SendMessage reads them a tenth of a second later.
      if (UnlockedUIShowedTime == 0) Announce();
    }
  } else {
    TimeRemaining = UnlockTime;
    UnlockStartTime = data.snakeUnlockStartTime = CurrentTime;
    ConfigHelper::SeveConfig();
    StartCounting();
  }
  data.SnakeUnlockedState = SnakeUnlockedState;
  ConfigHelper::SeveConfig();
  if (SnakeUnlockedState == 1) {
    SetUnlockedTexts();
  } else {
    title = "Locked";
    content = "BRICK QUORBIT";
    // A snapshot of the countdown for the dialog's first display; the dialog then copies the label
    // itself while the game is locked.
    time = Text ? Text->text : std::string();
  }
}

void UnlockController::LocalizationOfTime() {
  CurrentTime = NetworkTime();
  if (CurrentTime == 0) {
    ShowWaiting(true);
    if (Text) Text->text = kNoNetworkLabel;
    // Stops the count before polling starts; in the reverse order the new poll would be cancelled
    // as well.
    CancelInvoke();
    PollNetworkTime();
    return;
  }
  TimeRemaining = UnlockStartTime + UnlockTime - CurrentTime;
  if (TimeRemaining <= 0) {
    if (Text) Text->text.clear();
    SetUnlockedTexts();
    MarkUnlocked();
    // Has to come before Announce, whose delayed SendMessage would otherwise be cancelled and
    // leave the dialog without its texts.
    CancelInvoke();
    Announce();
    return;
  }
  // 75200 seconds give h = 20, m = 3200 / 60 = 53 and s = 20, shown as "20 h 53 m 20s".
  const int64_t h = TimeRemaining / 3600, m = (TimeRemaining - 3600 * h) / 60, s = TimeRemaining % 60;
  if (Text)
    Text->text = std::string(kCountdownPrefix) + std::to_string(h) + " h " + std::to_string(m) + " m " +
                 std::to_string(s) + "s";
}

void UnlockController::MarkUnlocked() {
  SnakeUnlockedState = 1;
  GameData::Inst().SnakeUnlockedState = 1;
  ConfigHelper::SeveConfig();
  if (auto* image = GetComponent<platform::Image>(); image && Sprites[0])
    image->sprite = platform::Ref<platform::Sprite>(Sprites[0]);
}

void UnlockController::Announce() {
  AnalysisMgr::OnUIFBEvent("UnlockGame_Brick_Unlock");
  AnalysisMgr::OnUIEventNew("Process:UnlockGame:Brick:Unlock");
  IncrementCounter(UnlockedUIShowedTime);
  GameData::Inst().SnakeUnlockedUIShowedTime = UnlockedUIShowedTime;
  ConfigHelper::SeveConfig();
  ShowUnlockedUI();
}

void UnlockController::SetUnlockedTexts() {
  title = "Congratulations";
  content = "BRICK QUORBIT";
  time = "You have unlocked a new game";
}

void UnlockController::ShowWaiting(bool shown) {
  for (auto* dot : {&Loading1, &Loading2, &Loading3})
    if (*dot) (*dot)->SetActive(shown);
}

void UnlockController::ShowUnlockedUI() {
  if (!StartUI::UnlockedUI) {
    platform::Log::Error("no unlock dialog on the home screen");
    return;
  }
  StartUI::UnlockedUI->SetActive(true);
  // The delay lets the dialog's Start bind its labels first; IsLocked skips labels that are not
  // bound yet, and the texts would be lost.
  Invoke("SendMessage", kCountStep);
}

void UnlockController::SendMessage() {
  if (!StartUI::UnlockedUI) return;
  if (auto* dialog = StartUI::UnlockedUI->GetComponent<UnlockedUIController>())
    dialog->IsLocked(SnakeUnlockedState, title, content, time);
}

}  // namespace Quorbit
