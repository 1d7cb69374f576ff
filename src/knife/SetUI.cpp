/*
 * Runs the settings panel: it plays the entry and exit clips, flips the sound and vibration
 * switches, and hands mail, share and restore to the services. The switch states live in
 * AudioController; a tap changes them there, saves, and RefreshImgShow then redraws both pictures
 * from what the controller reports. mCanClick guards Back alone, so the other buttons act even
 * while the entry clip plays.
 */
#include "knife/SetUI.h"

#include <utility>

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "knife/AudioManager.h"
#include "knife/GameController.h"
#include "platform/ui/PointerListener.h"
#include "services/AppShare.h"
#include "services/TolvaneIAPSDK.h"

namespace Knife {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

constexpr float kEntrySeconds = 0.26f;

void Picture(const platform::Ref<platform::Image>& image, const char* name) {
  if (platform::Image* i = image.Get())
    i->sprite = platform::Ref<platform::Sprite>(Quorbit::FactoryManager::assetFactory().LoadQuorbitSprite("uiload", name));
}

}  // namespace

SetUI::SetUI(Quorbit::KnifeState* knifeState, UIController& uiController, platform::GameObject* root)
    : IUI(knifeState, uiController, root) {
  if (!root) return;
  mAnimator = root->GetComponent<platform::Animator>();
  mShakeBtn = Child("Button/Shake");
  mShakeImg = ComponentAt<platform::Image>("Button/Shake/Image");
  mSoundBtn = Child("Button/Sound");
  mSoundImg = ComponentAt<platform::Image>("Button/Sound/Image");
  const std::pair<const char*, void (SetUI::*)()> buttons[] = {
      {"Down/Back", &SetUI::Back},        {"Button/Email", &SetUI::Email}, {"Button/Share", &SetUI::Share},
      {"Button/Restore", &SetUI::Restore}, {"Button/Sound", &SetUI::Sound}, {"Button/Shake", &SetUI::Shake}};
  // The init capture copies the handler, because the callback outlives the loop and, before C++20,
  // a lambda cannot capture a structured binding directly.
  for (const auto& [path, handler] : buttons)
    if (platform::GameObject* b = Child(path))
      platform::PointerListener::Get(*b).onClick = [go = Guarded([this, h = handler] { (this->*h)(); })](platform::GameObject&) { go(); };
  if (platform::GameObject* restore = Child("Button/Restore")) restore->SetActive(false);
}

// The panel stays at zero scale until AfterShow sets it to 1, so AfterShow has to run after this.
void SetUI::ShowLayer() {
  IUI::ShowLayer();
  if (platform::GameObject* r = mRoot.Get()) r->transform().localScale = {0, 0, 1};
}

void SetUI::AfterShow() {
  if (platform::GameObject* r = mRoot.Get()) r->transform().localScale = {1, 1, 1};
  RefreshImgShow();
  mCanClick = false;
  if (platform::Animator* animator = mAnimator.Get()) {
    animator->Play("KnifeEnter", 0, 0);
    animator->Step(0);
  }
  // Back answers only once this has run: 0.26 s after the entry starts, or at once when there is
  // no game controller to time it.
  auto ready = Guarded([this] {
    AudioManager::PlaySoundIfAny(1);
    mCanClick = true;
  });
  if (mGameController) mGameController->After(kEntrySeconds, ready);
  else ready();
}

// With no audio controller, both pictures show the on state.
void SetUI::RefreshImgShow() {
  Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
  Picture(mSoundImg, !audio || audio->IsAudioOn() ? "sound_on" : "sound_off");
  Picture(mShakeImg, !audio || audio->IsShakeOn() ? "shake-on" : "shake-off");
}

// Clearing mCanClick makes a second tap during the exit do nothing, so only one hide is queued.
void SetUI::Back() {
  if (!mCanClick) return;
  mCanClick = false;
  if (platform::Animator* animator = mAnimator.Get()) {
    animator->Play("KnifeExit", 0, 0);
    animator->Step(0);
  }
  auto hide = Guarded([this] { HideLayer(); });
  if (mGameController) mGameController->After(kEntrySeconds, hide);
  else hide();
}

void SetUI::Sound() {
  if (Quorbit::AudioController* audio = Quorbit::AudioController::Inst()) audio->IsAudioOn(!audio->IsAudioOn());
  Quorbit::ConfigHelper::SeveConfig();
  RefreshImgShow();
}

void SetUI::Shake() {
  if (Quorbit::AudioController* audio = Quorbit::AudioController::Inst()) {
    if (audio->IsShakeOn()) {
      audio->IsShakeOn(false);
    } else {
      audio->IsShakeOn(true);
      // Called only on switching on, after the setting has changed; switching off calls no
      // vibration.
      TolvaneIAPSDK::vibrate(30, 1);
    }
  }
  Quorbit::ConfigHelper::SeveConfig();
  RefreshImgShow();
}

void SetUI::Email() { TolvaneIAPSDK::emailTo(TolvaneIAPSDK::FEEDBACK_EMAIL, TolvaneIAPSDK::FEEDBACK_SUBJECT); }

void SetUI::Share() { Quorbit::ShareApp(Quorbit::GameData::Inst().BestScore_new); }

// Reads the same field as Share, so change the two together.
std::string SetUI::GetShareText() { return Quorbit::ShareText(Quorbit::GameData::Inst().BestScore_new); }

void SetUI::Restore() { TolvaneIAPSDK::restorePurchase(); }

}  // namespace Knife
