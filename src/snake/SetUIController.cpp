/*
 * Runs the settings panel from its first set-up to its hand-over back to the end panel. Start
 * loads the switch pictures, finds the buttons by their place among the children and wires each
 * press to a method. The sound and vibration switches live in the audio controller, so every
 * change goes there first, then to the pictures and the saved config. Leaving takes two steps: the
 * back press sets mLeaving and starts the exit animation, and Back hides the panel kExitDelay
 * later. Enter clears mLeaving again, so a reopened panel takes presses.
 */
#include "snake/SetUIController.h"

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AnalysisMgr.h"
#include "services/AppShare.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/EndUIController.h"
#include "snake/PanelChildren.h"

namespace Snake {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
constexpr const char* kSpriteBundle = "uiload";

Quorbit::AudioController* Audio() { return Quorbit::AudioController::Inst(); }

void ClickSound() {
  if (Quorbit::AudioController* audio = Audio()) audio->PlayButtonAudio();
}

// An empty image is passed over. An empty sprite is still assigned, but the native size is then
// left alone, as there is nothing to measure.
void Show(const platform::Ref<platform::Image>& image, const std::shared_ptr<platform::Sprite>& sprite, bool resize) {
  platform::Image* i = image.Get();
  if (!i) return;
  i->sprite = platform::Ref<platform::Sprite>(sprite);
  if (resize && sprite) i->SetNativeSize();
}

}  // namespace

// The lookups depend on child order: the root's child 1 holds sound, shake, email, restore and
// share in that order, and the first child of its child 2 is back. Reordering the scene's children
// would wire presses to the wrong methods.
void SetUIController::Start() {
  Quorbit::IAssetFactory& assets = Quorbit::FactoryManager::assetFactory();
  m_SoundSprite = {assets.LoadQuorbitSprite(kSpriteBundle, "sound_on"), assets.LoadQuorbitSprite(kSpriteBundle, "sound_off")};
  m_ShakeSprike = {assets.LoadQuorbitSprite(kSpriteBundle, "shake-on"), assets.LoadQuorbitSprite(kSpriteBundle, "shake-off")};
  platform::GameObject* root = gameObject();
  platform::GameObject* buttons = ChildAt(root, 1);
  SoundBtn = ChildAt(buttons, 0);
  ShakeBtn = ChildAt(buttons, 1);
  EmailBtn = ChildAt(buttons, 2);
  RestoreBtn = ChildAt(buttons, 3);
  ShareBtn = ChildAt(buttons, 4);
  BackBtn = ChildAt(ChildAt(root, 2), 0);
  m_SoundImage = ComponentAt<platform::Image>(SoundBtn.Get(), 0);
  m_ShakeImage = ComponentAt<platform::Image>(ShakeBtn.Get(), 0);
  Animator_ = root->GetComponent<platform::Animator>();
  // Needs the sprites and images found above, since it draws both switches and fits them to their
  // native size.
  BtnInit();
  const platform::Ref<SetUIController> self(this);
  const auto wire = [&](const platform::Ref<platform::GameObject>& button, void (SetUIController::*press)()) {
    platform::GameObject* o = button.Get();
    if (auto* b = o ? o->GetComponent<platform::Button>() : nullptr)
      b->onClick.AddListener([self, press] {
        SetUIController* panel = self.Get();
        if (panel && !panel->mLeaving) (panel->*press)();
      });
  };
  wire(SoundBtn, &SetUIController::Sound);
  wire(ShakeBtn, &SetUIController::Shake);
  wire(EmailBtn, &SetUIController::Email);
  wire(ShareBtn, &SetUIController::Share);
  wire(RestoreBtn, &SetUIController::Restore);
  // Back runs after the exit animation; the press only starts it, once.
  if (auto* b = BackBtn ? BackBtn->GetComponent<platform::Button>() : nullptr)
    b->onClick.AddListener([self] {
      SetUIController* panel = self.Get();
      if (!panel || panel->mLeaving) return;
      // Set before the delay begins, so a second press within the 0.25 seconds neither schedules
      // another Back nor reaches the other buttons.
      panel->mLeaving = true;
      panel->num = 6;
      panel->Play("Exit");
      panel->Invoke("Back", kExitDelay);
    });
  // Covers the first opening: an Enter call made before Start finds Animator_ empty and plays
  // nothing.
  Play("Enter");
}

void SetUIController::Enter() {
  gameObject()->SetActive(true);
  mLeaving = false;
  ShowSwitches(false);
  if (Animator_) Play("Enter");
}

void SetUIController::BtnInit() {
  if (platform::GameObject* restore = RestoreBtn.Get()) restore->SetActive(false);
  ShowSwitches(true);
}

// Picture 0 stands for on and 1 for off; without an audio controller both switches show off. Only
// the first drawing asks for a resize, later ones just swap the picture.
void SetUIController::ShowSwitches(bool resize) {
  const Quorbit::AudioController* audio = Audio();
  Show(m_SoundImage, m_SoundSprite[audio && audio->IsAudioOn() ? 0 : 1], resize);
  Show(m_ShakeImage, m_ShakeSprike[audio && audio->IsShakeOn() ? 0 : 1], resize);
}

// The flag is flipped before the picture is redrawn and the config saved, because ShowSwitches
// reads it back from the audio controller.
void SetUIController::Sound() {
  Quorbit::AudioController* audio = Audio();
  if (!audio) return;
  if (audio->IsAudioOn()) {
    audio->IsAudioOn(false);
    audio->StopBackgroundAudio();
  } else {
    audio->IsAudioOn(true);
    audio->PlayButtonAudio();
  }
  ShowSwitches(false);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_SETTINGS_SOUND);
  Quorbit::ConfigHelper::SeveConfig();
}

// Turning vibration on gives one short buzz at once, so the player feels the choice; turning it
// off is silent. Each direction sends its own event.
void SetUIController::Shake() {
  Quorbit::AudioController* audio = Audio();
  if (!audio) return;
  if (audio->IsShakeOn()) {
    audio->IsShakeOn(false);
    AnalysisMgr::OnUIEvent("Process_1:Vibration:Close");
  } else {
    audio->IsShakeOn(true);
    TolvaneIAPSDK::vibrate(30, 1);
    AnalysisMgr::OnUIEvent("Process_1:Vibration:Open");
  }
  ShowSwitches(false);
  Quorbit::ConfigHelper::SeveConfig();
}

void SetUIController::Email() {
  ClickSound();
  TolvaneIAPSDK::emailTo(TolvaneIAPSDK::FEEDBACK_EMAIL, TolvaneIAPSDK::FEEDBACK_SUBJECT);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_SETTINGS_EMAIL);
}

std::string SetUIController::GetShareText() { return Quorbit::ShareText(Quorbit::GameData::Inst().BestScore_new); }

void SetUIController::Share() {
  ClickSound();
  TolvaneIAPSDK::requestExternalStorage();
  Quorbit::ShareApp(Quorbit::GameData::Inst().BestScore_new);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_SHARE);
}

void SetUIController::Restore() {
  ClickSound();
  TolvaneIAPSDK::restorePurchase();
}

// Runs from the delayed Invoke. The panel is hidden before the end panel enters, and mLeaving
// stays set until Enter.
void SetUIController::Back() {
  gameObject()->SetActive(false);
  platform::Log::Info("TOENDUI_setui back");
  if (EndUIController* end = EndUI_.Get()) end->Enter();
}

// A panel without an animator just skips the animation; leaving still works, as Back waits on a
// timer and not on the animation.
void SetUIController::Play(const char* state) {
  if (platform::Animator* animator = Animator_.Get()) animator->Play(state);
}

// Invoke asks for Back by its name, so this string and the one in Start must stay the same.
void SetUIController::Reflect(platform::ClassBuilder<SetUIController>& c) {
  c.Field("EndUI_", &SetUIController::EndUI_).Method("Back", &SetUIController::Back);
}

}  // namespace Snake
