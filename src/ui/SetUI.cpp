/*
 * Runs the settings board: Init loads the on and off pictures, finds the buttons and binds their
 * taps. The two switches change the state held by AudioController, redraw their picture from it
 * and save the record. Mail, share and restore hand over to services. Back hides the board and
 * opens the screen it came from, with mSkip blocking further taps until OnShow clears it.
 */
#include "ui/SetUI.h"

#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "frame/AudioController.h"
#include "frame/Extension.h"
#include "frame/FactoryManager.h"
#include "frame/GameLoop.h"
#include "platform/log/Log.h"
#include "platform/ui/PointerListener.h"
#include "services/AnalysisMgr.h"
#include "services/AppShare.h"
#include "services/Shop.h"
#include "services/TolvaneIAPSDK.h"
#include "ui/StartSceneMono.h"
#include "ui/StartUI.h"

namespace Quorbit {

namespace {

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;
using TolvaneGame::Tools::Shop::Shop;

constexpr const char* kSpriteBundle = "uiload";

AudioController* Audio() { return AudioController::Inst(); }
// Without an AudioController both switches read as off, so the board shows the off pictures.
bool SoundOn() { return Audio() && Audio()->IsAudioOn(); }
bool ShakeOn() { return Audio() && Audio()->IsShakeOn(); }

void PlayButtonSound() {
  if (Audio()) Audio()->PlayButtonAudio();
}

platform::Ref<platform::GameObject> Child(platform::GameObject* root, std::string_view path) {
  platform::GameObject* object = Extension::ExtFindChild(root, path);
  if (!object) platform::Log::Error("settings board has no " + std::string(path));
  return platform::Ref<platform::GameObject>(object);
}

void ShowPicture(platform::Image* image, const std::shared_ptr<platform::Sprite>& sprite, bool resize) {
  if (!image) return;
  image->sprite = platform::Ref<platform::Sprite>(sprite);
  // Only the first drawing, from BtnInit, fits the image to its sprite. Later redraws pass false
  // and keep the size the image has by then.
  if (resize && sprite) image->SetNativeSize();
}

}  // namespace

void SetUI::Init() {
  UIBase::Init();
  IAssetFactory& assets = FactoryManager::assetFactory();
  // The order matters: ShowSound and ShowShake pick index 0 for on and 1 for off.
  m_SoundSprite = {assets.LoadQuorbitSprite(kSpriteBundle, "sound_on"), assets.LoadQuorbitSprite(kSpriteBundle, "sound_off")};
  m_ShakeSprike = {assets.LoadQuorbitSprite(kSpriteBundle, "shake-on"), assets.LoadQuorbitSprite(kSpriteBundle, "shake-off")};
  platform::GameObject* root = UIObj.Get();
  const auto image = [&](std::string_view path) {
    auto object = Child(root, path);
    return platform::Ref<platform::Image>(object ? object->GetComponent<platform::Image>() : nullptr);
  };
  m_SoundImage = image("Button/Sound/Image");
  m_ShakeImage = image("Button/Shake/Image");
  m_SoundBtn = Child(root, "Button/Sound");
  m_EmailBtn = Child(root, "Button/Email");
  m_RestoreBtn = Child(root, "Button/Restore");
  m_ShareBtn = Child(root, "Button/Share");
  m_ShakeBtn = Child(root, "Button/Shake");
  m_BackBtn = Child(root, "Down/Back");
  // Must follow the sprite loads and the image lookups above, since it draws both switches and
  // hides the restore button. Run earlier, it would find the images empty and draw nothing.
  BtnInit();
  EventSgin();
}

void SetUI::OnShow(const UIParams& param) {
  UIBase::OnShow(param);
  mSkip = false;
  ShowSound(false);
}

void SetUI::BtnInit() {
  if (m_RestoreBtn) m_RestoreBtn->SetActive(false);
  ShowSound(true);
  ShowShake(true);
}

void SetUI::ShowSound(bool resize) { ShowPicture(m_SoundImage.Get(), m_SoundSprite[SoundOn() ? 0 : 1], resize); }
void SetUI::ShowShake(bool resize) { ShowPicture(m_ShakeImage.Get(), m_ShakeSprike[ShakeOn() ? 0 : 1], resize); }

void SetUI::EventSgin() {
  const std::pair<platform::Ref<platform::GameObject>, void (SetUI::*)(platform::GameObject&)> buttons[] = {
      {m_SoundBtn, &SetUI::AudioBtn_OnClick},   {m_ShakeBtn, &SetUI::ShakeBtn_OnClick},
      {m_EmailBtn, &SetUI::EmailBtn_OnClick},   {m_ShareBtn, &SetUI::ShareBtn_OnClick},
      {m_RestoreBtn, &SetUI::RestoreBtn_OnClick}, {m_BackBtn, &SetUI::BackBtn_OnClick}};
  // One handler type serves all six buttons, and a button the art lacks is skipped. Each listener
  // holds its own copy of the method pointer, as the table is local to this call.
  for (const auto& [button, handler] : buttons)
    if (button) platform::PointerListener::Get(*button).onClick = [this, h = handler](platform::GameObject& o) {
      (this->*h)(o);
    };
}

void SetUI::AudioBtn_OnClick(platform::GameObject&) {
  // Without an AudioController there is no state to change, so the tap is dropped before anything
  // is reported or saved.
  if (mSkip || !Audio()) return;
  if (Audio()->IsAudioOn()) {
    Audio()->IsAudioOn(false);
    Audio()->StopBackgroundAudio();
  } else {
    Audio()->IsAudioOn(true);
    // The switch is turned on first, so this click is played under the new setting and lets the
    // player hear that sound is back. Turning it off plays no click and stops the background
    // audio.
    Audio()->PlayButtonAudio();
  }
  // Redrawn after the change, because ShowSound reads the state back from AudioController.
  ShowSound(false);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_SETTINGS_SOUND);
  ConfigHelper::SeveConfig();
}

void SetUI::ShakeBtn_OnClick(platform::GameObject&) {
  if (!Audio()) return;
  if (Audio()->IsShakeOn()) {
    Audio()->IsShakeOn(false);
    AnalysisMgr::OnUIEvent("Process_1:Vibration:Close");
  } else {
    Audio()->IsShakeOn(true);
    // Gives the player a sample of the vibration just switched on; switching it off stays still.
    TolvaneIAPSDK::vibrate(30, 1);
    AnalysisMgr::OnUIEvent("Process_1:Vibration:Open");
  }
  ShowShake(false);
  ConfigHelper::SeveConfig();
}

void SetUI::EmailBtn_OnClick(platform::GameObject&) {
  if (mSkip) return;
  PlayButtonSound();
  TolvaneIAPSDK::emailTo(TolvaneIAPSDK::FEEDBACK_EMAIL, TolvaneIAPSDK::FEEDBACK_SUBJECT);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_SETTINGS_EMAIL);
}

std::string SetUI::GetShareText() {
  return ShareText(GameData::Inst().BestScore_new);
}

void SetUI::ShareBtn_OnClick(platform::GameObject&) {
  if (mSkip) return;
  PlayButtonSound();
  ShareApp(GameData::Inst().BestScore_new);
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_HOME_SHARE);
}

void SetUI::RestoreBtn_OnClick(platform::GameObject&) {
  PlayButtonSound();
  TolvaneIAPSDK::restorePurchase();
}

void SetUI::BackBtn_OnClick(platform::GameObject&) {
  if (mSkip) return;
  // Set before anything opens, so a second tap on back cannot open the next screen twice. OnShow
  // clears it when the board is shown again.
  mSkip = true;
  PlayButtonSound();
  AnalysisMgr::OnUIEvent(AnalysisMgr::EVENT_UI_SETTINGS_BACK);
  Hide();
  SceneStateController* controller = GameLoop::mSceneController();
  // The scene mark decides where back leads. In the Quorbit scene it is the callback the game has
  // set, and an empty callback is logged, as calling an empty std::function would throw. In other
  // cases the home screen opens, if the home scene exists.
  if (controller && controller->m_ThisScene == ThisScene::Quorbit) {
    if (ReturnToQuorbitEndUI) ReturnToQuorbitEndUI();
    else platform::Log::Error("no Quorbit end screen to return to");
  } else if (StartSceneMono* home = StartSceneMono::Inst()) {
    home->HomeUIMg().OpenUI<StartUI>("StartUI");
  }
}

}  // namespace Quorbit
