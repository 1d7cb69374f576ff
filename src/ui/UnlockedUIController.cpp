/*
 * Drives the unlock dialog in its two forms, a running countdown and a congratulation with a play
 * button. Start binds the controls by their position in the box, and IsLocked then fills in the
 * texts and picks the form, so it has to come after Start. While the game is locked, Update
 * mirrors the entry's countdown label. Both buttons branch on `unlocked`, and closing plays an
 * animation before the object is switched off.
 */
#include "ui/UnlockedUIController.h"

#include "frame/FactoryManager.h"
#include "platform/log/Log.h"
#include "platform/ui/PointerListener.h"
#include "services/AnalysisMgr.h"
#include "ui/StartUI.h"
#include "ui/UnlockController.h"

namespace Quorbit {

namespace {

// Update recognises a filled dialog by this text, so it must equal the `content` that
// UnlockController sends.
constexpr const char* kGameTitle = "BRICK QUORBIT";

template <class T>
T* ComponentOfChild(platform::Transform* parent, int index) {
  if (!parent || index >= parent->childCount()) return nullptr;
  return parent->GetChild(index)->gameObject()->GetComponent<T>();
}

void Show(platform::Image* image, const std::shared_ptr<platform::Sprite>& sprite) {
  if (image && sprite) image->sprite = platform::Ref<platform::Sprite>(sprite);
}

}  // namespace

void UnlockedUIController::Start() {
  static constexpr const char* kPictures[] = {"basebord", "close", "btn_sure", "snake_on"};
  for (int i = 0; i < 4; ++i) Sprites[i] = FactoryManager::assetFactory().LoadQuorbitSprite("unlockedui", kPictures[i]);
  platform::Transform* box = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  // The controls are found by index: title, content, time, picture, close button, sure button.
  // With fewer than six children nothing is bound and the buttons get no handlers, so a change in
  // the box's order must be repeated here.
  if (!box || box->childCount() < 6) {
    platform::Log::Error("the unlock dialog lacks its box");
    return;
  }
  Title = platform::Ref<platform::Text>(ComponentOfChild<platform::Text>(box, 0));
  Content = platform::Ref<platform::Text>(ComponentOfChild<platform::Text>(box, 1));
  Time = platform::Ref<platform::Text>(ComponentOfChild<platform::Text>(box, 2));
  Image = platform::Ref<platform::Image>(ComponentOfChild<platform::Image>(box, 3));
  CloseBtn = platform::Ref<platform::GameObject>(box->GetChild(4)->gameObject());
  SureBtn = platform::Ref<platform::GameObject>(box->GetChild(5)->gameObject());
  // Sprites follows the order of kPictures, not that of the children: the picture at child 3 takes
  // Sprites[3], but the close button at child 4 takes Sprites[1].
  Show(box->gameObject()->GetComponent<platform::Image>(), Sprites[0]);
  Show(Image.Get(), Sprites[3]);
  Show(CloseBtn->GetComponent<platform::Image>(), Sprites[1]);
  Show(SureBtn->GetComponent<platform::Image>(), Sprites[2]);
  Animator = platform::Ref<platform::Animator>(GetComponent<platform::Animator>());
  platform::PointerListener::Get(*CloseBtn).onClick = [this](platform::GameObject& o) { Close_OnClick(o); };
  platform::PointerListener::Get(*SureBtn).onClick = [this](platform::GameObject& o) { Sure_OnClick(o); };
}

void UnlockedUIController::IsLocked(int num, const std::string& title, const std::string& content,
                                    const std::string& time) {
  if (Title) Title->text = title;
  if (Content) Content->text = content;
  if (Time) Time->text = time;
  if (num != 1) {
    unlocked = false;
    return;
  }
  // The congratulation reads better above the game's name.
  if (Content && Time) {
    // The two labels trade places; the content's position is kept first because the next line
    // overwrites it.
    const platform::Vec3 contentAt = Content->transform()->position();
    Content->transform()->position(Time->transform()->position());
    Time->transform()->position(contentAt);
  }
  if (auto* label = SureBtn ? ComponentOfChild<platform::Text>(&SureBtn->transform(), 0) : nullptr) label->text = "PLAY";
  unlocked = true;
}

void UnlockedUIController::Update() {
  // Nothing is copied until IsLocked has set the content. Once unlocked, copying has to stop,
  // because the entry's label is cleared at that moment and would wipe out the congratulation.
  if (unlocked || !Content || Content->text != kGameTitle || !Time || !UnlockController::Text) return;
  Time->text = UnlockController::Text->text;
}

void UnlockedUIController::Out() { gameObject()->SetActive(false); }

void UnlockedUIController::PlayOut() {
  if (Animator) Animator->Play("UnlockedUI_Out", 0, 0);
  // Switching the object off at once would cut the closing animation short, so Out runs after
  // kOutSeconds.
  Invoke("Out", kOutSeconds);
}

void UnlockedUIController::Close_OnClick(platform::GameObject&) {
  // Only closing the congratulation is reported; closing the countdown leaves no event.
  if (unlocked) {
    AnalysisMgr::OnUIFBEvent("UnlockGame_Brick_Close");
    AnalysisMgr::OnUIEventNew("Process:UnlockGame:Brick:Close");
  }
  PlayOut();
}

void UnlockedUIController::Sure_OnClick(platform::GameObject& clicked) {
  // While the game is locked this button merely closes the dialog, as the close button does.
  if (!unlocked) {
    PlayOut();
    return;
  }
  if (!GameScenes::InApp(Game::Snake)) {
    // Nothing to play yet: say so and close, recording nothing.
    StartUI::HintNotInApp(StartUI::Game::Snake);
    PlayOut();
    return;
  }
  AnalysisMgr::OnUIFBEvent("UnlockGame_Brick_Play");
  AnalysisMgr::OnUIEventNew("Process:UnlockGame:Brick:Play");
  (void)clicked;
  // The dialog is not played out on this path, since the snake game is being entered.
  StartUI::snakeClick();
}

}  // namespace Quorbit
