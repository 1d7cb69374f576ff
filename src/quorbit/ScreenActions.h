#pragma once
// What the Quorbit end, revive and pause screens share: the sound switch and cues, finding
// their controls, the delayed calls, leaving the scene, and the main game's panel manager.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "ui/UIBase.h"

namespace Quorbit {

class UIManager;

class ScreenActions {
 public:
  static bool SoundOn();
  static void PlayButtonSound();
  static void PlayBackgroundMusic();
  static void StopBackgroundMusic();

  // The object at a path below a panel's root; a missing one is logged with the panel's name.
  static platform::Ref<platform::GameObject> Child(platform::GameObject* root, std::string_view path,
                                                    std::string_view panel);
  template <class T>
  static platform::Ref<T> ComponentAt(platform::GameObject* root, std::string_view path, std::string_view panel) {
    auto object = Child(root, path, panel);
    return platform::Ref<T>(object ? object->GetComponent<T>() : nullptr);
  }
  // Clicks through the object's pointer listener.
  static void OnClick(const platform::Ref<platform::GameObject>& button, std::function<void(platform::GameObject&)> handler);

  // `cb` after `seconds` of game time (the app's delayed calls; at once without them).
  static void After(float seconds, std::function<void()> cb);
  // The Quorbit scene's panel manager, or nullptr outside the scene.
  static UIManager* Panels();
  // True when the first parameter is the number 1: shown at the end of a game.
  static bool IsEndOfGame(const UIParams& param);

  // Fades the shade in and loads the home scene half a second later. When the home scene is
  // refused the shade lifts and `refused` runs, so the screen left in front can answer again.
  static void GoHome(std::function<void()> refused = {});

  // Long enough for the shade to cover the screen.
  static constexpr float kSceneSwitchDelay = 0.5f;
};

}  // namespace Quorbit
