/*
 * Runs the revive offer's timer. ReviveShow fills it and schedules StartCountDown by name, which
 * only raises a flag; FixedUpdate then does the counting, calls back to ReviveUI for the decline
 * button and opens EndUI when time is up.
 */
#include "quorbit/ReviveBtn.h"

#include <cstdint>

#include "platform/core/Time.h"
#include "quorbit/EndUI.h"
#include "quorbit/ReviveUI.h"
#include "quorbit/ScreenActions.h"
#include "ui/UIManager.h"

namespace Quorbit {

void ReviveBtn::ReviveShow(bool HomeBtnShow) {
  mHomeBtnShow = HomeBtnShow;
  mSurTime = kCountDownSeconds;
  if (m_DownTime) m_DownTime->fillAmount = 1;
  // Drops a start still pending from an earlier call, so only the new delay counts.
  CancelInvoke("StartCountDown");
  Invoke("StartCountDown", kStartDelay);
}

void ReviveBtn::ReviveHide() {
  // A count-down still waiting to start would otherwise begin after the player chose.
  CancelInvoke("StartCountDown");
  mStartCountDown = false;
}

void ReviveBtn::StartCountDown() { mStartCountDown = true; }

void ReviveBtn::FixedUpdate() {
  if (!mStartCountDown) return;
  mSurTime -= static_cast<float>(platform::Time::fixedDeltaTime());
  UIManager* panels = ScreenActions::Panels();
  if (mSurTime <= kDeclineShownAt && !mHomeBtnShow) {
    // Set first, so the button is asked for once and not on each later step.
    mHomeBtnShow = true;
    if (ReviveUI* screen = panels ? panels->GetUI<ReviveUI>("ReviveUI") : nullptr) screen->ShowHomeBtn();
  }
  if (mSurTime <= 0) {
    // Cleared before the panels are checked, so the end is handled only once.
    mStartCountDown = false;
    if (!panels) return;
    panels->CloseUI("ReviveUI");
    panels->OpenUI<EndUI>("EndUI", false, nullptr, {int32_t{1}});
  }
}

void ReviveBtn::Reflect(platform::ClassBuilder<ReviveBtn>& c) {
  c.Field("m_DownTime", &ReviveBtn::m_DownTime)
      .Field("mSurTime", &ReviveBtn::mSurTime)
      .Field("mStartCountDown", &ReviveBtn::mStartCountDown)
      .Field("mHomeBtnShow", &ReviveBtn::mHomeBtnShow)
      .Method("StartCountDown", &ReviveBtn::StartCountDown);
}

}  // namespace Quorbit
