#pragma once
// The base of every panel of the home and Quorbit scenes: one scene object made from a
// bundle, shown with its "Enter" animation and hidden with its "Exit" animation. While a
// transition runs the panel is locked, so a second tap on its buttons does nothing.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Quorbit {

// The loosely typed arguments of OnShow and OnHide; each panel says what it expects.
using UIParams = std::vector<std::any>;

class UIBase {
 public:
  enum class UIState : int32_t { None = 0, Enter = 1, Run = 2, Exit = 3, Destroy = 4, DontDestroy = 5 };

  virtual ~UIBase() = default;

  platform::Ref<platform::Animator> UIAni;
  platform::Ref<platform::GameObject> UIObj;
  UIState state = UIState::None;
  bool isLock = false;
  bool IsShow = false;
  bool IsJumpEnterAni = false;
  bool IsJumpExitAni = false;
  std::function<void()> EnterFinishCb;
  std::function<void()> ExitFinishCb;
  // The manager's name for this panel, reported in the trace when it shows or hides.
  std::string mName;

  // Subclasses call this first, then find their controls under UIObj.
  virtual void Init();
  virtual void Update(float SecTime);
  virtual void Run(float SecTime);
  virtual void OnShow(const UIParams& param);
  virtual void OnHide(bool jumpExitAni, std::function<void()> cb, const UIParams& param);
  virtual void OnEnterAnimation(float SecTime);
  virtual void OnExitAnition(float SecTime);

  void Hide() { OnHide(false, nullptr, {}); }
  void Lock() { isLock = true; }

 private:
  // True while the animator still plays the state it was last asked to play.
  bool AnimationRunning() const;
  void PlayFromStart(const char* state);
};

}  // namespace Quorbit
