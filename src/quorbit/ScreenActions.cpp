/*
 * Stateless helpers for the screens around a game. The audio controller, the delayed-call runner
 * and the game manager are looked up at the moment of use, so a missing one is tolerated: sounds
 * stay silent, a delayed call runs at once, and Panels gives nullptr. GoHome builds on the others:
 * shade in, wait, switch the scene, and lift the shade again if the switch does not happen.
 */
#include "quorbit/ScreenActions.h"

#include <any>
#include <cstdint>
#include <memory>

#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/Extension.h"
#include "frame/GameLoop.h"
#include "frame/SceneStates.h"
#include "platform/log/Log.h"
#include "platform/ui/PointerListener.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

bool ScreenActions::SoundOn() {
  AudioController* audio = AudioController::Inst();
  return audio && audio->IsAudioOn();
}

void ScreenActions::PlayButtonSound() {
  if (AudioController* audio = AudioController::Inst()) audio->PlayButtonAudio();
}

void ScreenActions::PlayBackgroundMusic() {
  if (AudioController* audio = AudioController::Inst()) audio->PlayBackgroundAudio();
}

void ScreenActions::StopBackgroundMusic() {
  if (AudioController* audio = AudioController::Inst()) audio->StopBackgroundAudio();
}

platform::Ref<platform::GameObject> ScreenActions::Child(platform::GameObject* root, std::string_view path,
                                                         std::string_view panel) {
  platform::GameObject* object = Extension::ExtFindChild(root, path);
  if (!object) platform::Log::Error(std::string(panel) + " has no " + std::string(path));
  return platform::Ref<platform::GameObject>(object);
}

void ScreenActions::OnClick(const platform::Ref<platform::GameObject>& button,
                            std::function<void(platform::GameObject&)> handler) {
  if (button) platform::PointerListener::Get(*button).onClick = std::move(handler);
}

void ScreenActions::After(float seconds, std::function<void()> cb) {
  // Only the immediate path checks for an empty cb; the delayed path hands it on as it is.
  if (CoroutineManeged* calls = CoroutineManeged::Inst()) calls->AddDelayCoroutine(seconds, std::move(cb));
  else if (cb) cb();
}

UIManager* ScreenActions::Panels() {
  GameMgr* manager = GameMgr::Inst();
  return manager ? &manager->QuorbitUIMg() : nullptr;
}

bool ScreenActions::IsEndOfGame(const UIParams& param) {
  if (param.empty()) return false;
  // The pointer form of any_cast gives nullptr on a type mismatch instead of throwing. The type
  // must match exactly, so a 1 stored as a long or a bool does not count as the end of a game.
  const auto* value = std::any_cast<int32_t>(&param.front());
  return value && *value == 1;
}

void ScreenActions::GoHome(std::function<void()> refused) {
  if (UIManager* panels = Panels()) panels->ShadeEnter();
  // The panel manager is asked for again inside the callback rather than captured, since it may be
  // gone once the delay has passed.
  After(kSceneSwitchDelay, [refused = std::move(refused)] {
    SceneStateController* controller = GameLoop::mSceneController();
    if (!controller) platform::Log::Error("no scene controller to go home with");
    // A damaged home scene is refused (and logged): the game's screen comes back.
    if (!controller || !controller->SetState(std::make_unique<HomeState>(*controller), true)) {
      if (UIManager* panels = Panels()) panels->ShadeExit();
      if (refused) refused();
      return;
    }
    // Recorded only after SetState has succeeded, so a refused switch leaves the previous scene on
    // record.
    controller->m_ThisScene = ThisScene::Home;
  });
}

}  // namespace Quorbit
