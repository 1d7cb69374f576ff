#pragma once
// The revive screen's count-down: five seconds from a short pause after it is offered,
// showing the decline button when three are left and giving up to the end screen at zero.
// Counts in fixed steps, so it runs the same in a window and headless.
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Quorbit {

class ReviveBtn : public platform::Component {
 public:
  platform::Ref<platform::Image> m_DownTime;
  float mSurTime = 0;             // seconds left
  bool mStartCountDown = false;
  bool mHomeBtnShow = false;      // the decline button is already shown

  // A fresh count-down; `HomeBtnShow` true keeps the decline button out of it.
  void ReviveShow(bool HomeBtnShow);
  // Stops the count-down, one that is about to start included.
  void ReviveHide();
  void StartCountDown();

  void FixedUpdate() override;
  static void Reflect(platform::ClassBuilder<ReviveBtn>& c);

  static constexpr float kCountDownSeconds = 5;
  static constexpr float kStartDelay = 0.3f;
  static constexpr float kDeclineShownAt = 3;  // seconds left
};

}  // namespace Quorbit
