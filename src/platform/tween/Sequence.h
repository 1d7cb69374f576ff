#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween: loops, delay,
// ease and kill apply to the whole. Appended tweens belong to the sequence from then on
// (set them up before appending; control the sequence, not them).
//
// Callbacks run when the playhead passes them going forward, in time order with the
// tweens around them, so a callback placed after a move sees the move finished even in a
// long frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) { ease_ = Ease::Linear; }

  // A new, empty sequence playing from the next frame.
  static Sequence& Create();

  // At the end of the timeline.
  Sequence& Append(Tween& tween);
  // At the start of the item appended or inserted last, alongside it.
  Sequence& Join(Tween& tween);
  Sequence& Insert(double time, Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double time, std::function<void()> callback);

  // The tween settings, returning the sequence so building it reads as one chain.
  Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Sequence& SetDelay(double seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
  Sequence& SetUpdate(bool ignoreTimeScale) { return Self(Tween::SetUpdate(ignoreTimeScale)); }
  Sequence& SetLink(GameObject& owner) { return Self(Tween::SetLink(owner)); }
  Sequence& OnComplete(std::function<void()> callback) { return Self(Tween::OnComplete(std::move(callback))); }
  Sequence& OnStepComplete(std::function<void()> callback) { return Self(Tween::OnStepComplete(std::move(callback))); }

 protected:
  void Render(int loop, double loopTime) override;

 private:
  struct Child {
    std::shared_ptr<Tween> tween;
    double start;
  };
  struct Callback {
    double time;
    std::function<void()> call;
  };
  Sequence& Self(Tween&) { return *this; }
  void Place(Tween& tween, double start);
  // Puts every child where it is at `time`; backwards when rewinding, so earlier children
  // have the last word on what they share with later ones.
  void Seek(double time, bool backwards);

  std::vector<Child> children_;
  std::vector<Callback> callbacks_;  // by time
  double lastStart_ = 0;
  int shownLoop_ = -1;
  double shownTime_ = -1;  // before the start: callbacks at 0 are still ahead
};

}  // namespace platform
