/*
 * Runs the playhead that tweens share. Goto turns a position, delay included, into a play number
 * and a time inside it, has the subclass Render that, and reports finished plays. Advance, a
 * parent sequence and a Kill that completes a finite tween all go through it, so a jump and a long
 * frame follow the same rules. Setters and callbacks may kill the tween, so killed_ is checked
 * again before going on after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  delay_ = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Zero plays become one, and a negative count is stored as -1 for forever.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetLink(GameObject& owner) {
  // A key set earlier is kept, so a move tween linked to another object is still found by DOKill
  // on its transform.
  Bind(owner.weak_from_this(), targetKey_ ? targetKey_ : &owner);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}

void Tween::Bind(std::weak_ptr<void> alive, const void* key) {
  hasTarget_ = true;
  target_ = std::move(alive);
  targetKey_ = key;
}

double Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * loops_;
}

double Tween::Timeline(int loop, double loopTime) const {
  double k = duration_ > 0 ? loopTime / duration_ : 1.0;
  // Odd plays run back: 0.5 s into play 1 of a 2 s tween gives k = 0.75 before easing.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) k = 1 - k;
  return Evaluate(ease_, static_cast<float>(k)) * duration_;
}

void Tween::Call(const std::function<void()>& callback, std::string_view what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("Tween " + std::string(what) + " callback failed: " + e.what());
  } catch (...) {
    Log::Error("Tween " + std::string(what) + " callback failed");
  }
}

void Tween::Goto(double to) {
  if (killed_) return;
  if (TargetGone()) {
    killed_ = true;  // its object is gone: end without a word
    return;
  }
  const double from = position_;
  if (started_ && to == from) return;
  position_ = to;
  if (!started_) {
    if (to < delay_) return;
    started_ = true;
    Begin();
  }

  const double t = std::max(0.0, to - delay_);
  const bool forever = loops_ < 0;
  // With a 2 s duration and 3 plays, t = 5 gives play 2 at 1 s. At t = 6 it stays on play 2 at its
  // full 2 s, where plain division would give play 3 at 0.
  const bool ends = !forever && (duration_ <= 0 || t >= duration_ * loops_);
  const int loop = duration_ <= 0 ? 0 : ends ? loops_ - 1 : static_cast<int>(t / duration_);
  const double loopTime = ends ? duration_ : t - loop * duration_;

  // Moving forward over whole plays (a long frame, a Kill that completes): end each one.
  if (to >= from && duration_ > 0) {
    // With no delay, going from 1 s to 5 s shows plays 0 and 1 at their ends and reports each
    // before play 2 is drawn.
    const int firstLoop = std::min(loop, static_cast<int>(std::max(0.0, from - delay_) / duration_));
    for (int passed = firstLoop; passed < loop; ++passed) {
      Render(passed, duration_);
      if (killed_) return;
      Call(onStepComplete_, "OnStepComplete");
      if (killed_) return;
    }
  }
  Render(loop, loopTime);
  if (killed_) return;

  if (!ends) {
    // Moving back off the end clears this, so a child rewound by its sequence can complete again.
    complete_ = false;
  } else if (!complete_ && to >= from) {
    complete_ = true;
    Call(onStepComplete_, "OnStepComplete");
    if (killed_) return;
    Call(onComplete_, "OnComplete");
  }
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !complete_) {
    if (loops_ < 0) {
      // A forever loop has no last play: show the end of this one.
      if (!started_) {
        started_ = true;
        Begin();
      }
      if (!killed_) Render(0, duration_);
      complete_ = true;
      if (!killed_) Call(onComplete_, "OnComplete");
    } else {
      Goto(FullDuration());
    }
  }
  killed_ = true;
}

Tween& Tween::Launch(std::shared_ptr<Tween> tween) {
  // Taken before the pointer is moved away; it stays valid while the system owns the tween.
  Tween& made = *tween;
  Engine::Current().System<TweenSystem>().Add(std::move(tween));
  return made;
}

int Tween::KillTweensOf(const void* target, bool complete) {
  return Engine::Current().System<TweenSystem>().KillTweensOf(target, complete);
}

}  // namespace platform
