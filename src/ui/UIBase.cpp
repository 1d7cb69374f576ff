#include "ui/UIBase.h"

#include "platform/driver/Trace.h"

namespace Quorbit {

namespace {

// Written straight, with the bytes of its JSON: a game's end shows and hides several panels.
void RecordPanel(const std::string& name, bool shown) {
  if (!platform::Trace::Current()) return;
  std::string fields = "\"name\":";
  platform::Trace::AppendString(fields, name);
  fields += shown ? ",\"shown\":true" : ",\"shown\":false";
  platform::Trace::RecordWritten("panel", fields);
}

}  // namespace

void UIBase::Init() { UIAni = platform::Ref<platform::Animator>(UIObj ? UIObj->GetComponent<platform::Animator>() : nullptr); }

void UIBase::Update(float SecTime) {
  switch (state) {
    case UIState::Enter: OnEnterAnimation(SecTime); break;
    case UIState::Run: Run(SecTime); break;
    case UIState::Exit: OnExitAnition(SecTime); break;
    default: break;
  }
}

void UIBase::Run(float) { state = UIState::None; }

void UIBase::OnShow(const UIParams&) {
  state = UIState::Enter;
  if (UIObj) UIObj->SetActive(true);
  if (!IsJumpEnterAni) PlayFromStart("Enter");
  IsShow = true;
  isLock = true;
  RecordPanel(mName, true);
}

void UIBase::OnHide(bool jumpExitAni, std::function<void()> cb, const UIParams&) {
  ExitFinishCb = std::move(cb);
  state = UIState::Exit;
  IsJumpExitAni = jumpExitAni;
  if (!jumpExitAni) PlayFromStart("Exit");
  IsShow = false;
  isLock = true;
  RecordPanel(mName, false);
}

void UIBase::OnEnterAnimation(float) {
  if (!IsJumpEnterAni && AnimationRunning()) return;
  state = UIState::Run;
  isLock = false;
  if (EnterFinishCb) EnterFinishCb();
}

void UIBase::OnExitAnition(float) {
  if (!IsJumpExitAni && AnimationRunning()) return;
  isLock = false;
  state = UIState::None;
  // Kept: a callback may open this panel again, and must find it shown.
  if (auto cb = ExitFinishCb) cb();
  if (UIObj && state == UIState::None && !IsShow) UIObj->SetActive(false);
}

bool UIBase::AnimationRunning() const {
  platform::Animator* animator = UIAni.Get();
  return animator && animator->isActiveAndEnabled() && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1;
}

void UIBase::PlayFromStart(const char* stateName) {
  platform::Animator* animator = UIAni.Get();
  if (!animator) return;
  animator->enabled(true);
  // A transition always runs: a panel's root animator may also carry a cue that a game
  // holds frozen (the playing screen's shake, stopped at each failure).
  animator->speed = 1;
  animator->Rebind();
  animator->Play(stateName, 0, 0);
}

}  // namespace Quorbit
