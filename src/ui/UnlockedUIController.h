/*
 * Declares a dialog component whose widget references are mostly static, so every instance shares
 * them, while the time text, the flag and the sprites belong to one instance. IsLocked takes the
 * strings to show, and Out closes off the public calls.
 */
#pragma once
// The snake unlock dialog: the time still to wait, counting down live, or the
// congratulation with a play button.
#include <array>
#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorbit {

class UnlockedUIController : public platform::Component {
 public:
  static inline platform::Ref<platform::Text> Title, Content;
  platform::Ref<platform::Text> Time;
  static inline platform::Ref<platform::Image> Image;
  static inline platform::Ref<platform::GameObject> CloseBtn, SureBtn;
  static inline platform::Ref<platform::Animator> Animator;
  // Reflect registers this under the text "unlocked", which does not follow a renaming of the
  // member.
  bool unlocked = false;
  // "basebord", "close", "btn_sure", "snake_on".
  std::array<std::shared_ptr<platform::Sprite>, 4> Sprites;

  static constexpr float kOutSeconds = 0.2f;

  void IsLocked(int num, const std::string& title, const std::string& content, const std::string& time);
  void Out();

  void Start() override;
  void Update() override;
  static void Reflect(platform::ClassBuilder<UnlockedUIController>& c) {
    // Only this field and Out are registered here; the click handlers stay private.
    c.Field("unlocked", &UnlockedUIController::unlocked).Method("Out", &UnlockedUIController::Out);
  }

 private:
  void Close_OnClick(platform::GameObject& clicked);
  void Sure_OnClick(platform::GameObject& clicked);
  void PlayOut();
};

}  // namespace Quorbit
