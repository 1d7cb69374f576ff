#pragma once
// The full-screen shade that fades a scene change: "Enter" fades it to opaque, "Exit" back
// to clear. It never catches the pointer, so a clear shade on top blocks nothing.
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Quorbit {

class ShadeUI : public platform::Component {
 public:
  platform::Ref<platform::Animator> m_Ani;

  void Awake() override;
  static void Reflect(platform::ClassBuilder<ShadeUI>& c) { c.Field("m_Ani", &ShadeUI::m_Ani); }
};

}  // namespace Quorbit
