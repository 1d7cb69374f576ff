/*
 * Plays child tweens and callbacks on one timeline. The building calls place items by start time
 * and stretch duration_; Tween::Goto then calls Render, which finds the eased time, stops at each
 * callback it passes and seeks the children there first. Children are moved by Goto from here, so
 * their position follows the sequence's, backwards too.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

namespace platform {

Sequence& Sequence::Create() { return static_cast<Sequence&>(Launch(std::make_shared<Sequence>())); }

void Sequence::Place(Tween& tween, double start) {
  tween.nested_ = true;
  children_.push_back({tween.shared_from_this(), start});
  lastStart_ = start;
  // A child that loops forever counts as one play, so duration_ stays finite. Delay 0.5 and three
  // plays of 2 s take 6.5 s. The span is measured here, so later changes to the child do not
  // lengthen the sequence.
  const double span = tween.delay_ + tween.duration_ * std::max(1, tween.loops_);
  duration_ = std::max(duration_, start + span);
}

Sequence& Sequence::Append(Tween& tween) {
  Place(tween, duration_);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Place(tween, lastStart_);
  return *this;
}

Sequence& Sequence::Insert(double time, Tween& tween) {
  Place(tween, std::max(0.0, time));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  lastStart_ = duration_;
  duration_ += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
  time = std::max(0.0, time);
  // Equal times go after those already there, so they run in the order added.
  auto at = std::upper_bound(callbacks_.begin(), callbacks_.end(), time,
                             [](double t, const Callback& c) { return t < c.time; });
  callbacks_.insert(at, {time, std::move(callback)});
  duration_ = std::max(duration_, time);
  return *this;
}

void Sequence::Seek(double time, bool backwards) {
  auto place = [time, backwards](Child& c) {
    Tween& t = *c.tween;
    const double local = time - c.start;
    // Not reached yet: leave its target to the children before it. Going back past a
    // child's start puts its target where the child found it.
    if (local < 0 && !(backwards && t.started_)) return;
    t.Goto(std::clamp(local, 0.0, t.delay_ + t.duration_ * std::max(1, t.loops_)));
  };
  if (backwards)
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) place(*it);
  else
    for (auto& c : children_) place(c);
}

void Sequence::Render(int loop, double loopTime) {
  const double time = std::clamp(Timeline(loop, loopTime), 0.0, duration_);
  if (loop != shownLoop_ && shownLoop_ >= 0 && loopType_ == LoopType::Restart) {
    Seek(0, true);  // a new play: everything back to its start
    shownTime_ = -1;
  }
  shownLoop_ = loop;
  // Going back runs no callbacks, but lowering shownTime_ lets them run again on the next way
  // forward.
  if (time < shownTime_) {
    Seek(time, true);
    shownTime_ = time;
    return;
  }
  const double from = shownTime_;
  shownTime_ = time;
  for (size_t i = 0; i < callbacks_.size(); ++i) {
    const Callback& c = callbacks_[i];
    // Moving from 1 to 2, a callback at 1 has already run and one at 2 runs now.
    if (c.time <= from) continue;
    if (c.time > time) break;
    Seek(c.time, false);
    const auto call = c.call;  // the callback may add to this sequence
    Call(call, "sequence");
    if (killed_) return;
  }
  Seek(time, false);
}

}  // namespace platform
