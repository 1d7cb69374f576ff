/*
 * Moves track entries forward in time, poses the skeleton from them and reports what they passed.
 * Update works in stages: Advance moves each track and switches to queued entries, Collect notes
 * the events and ends crossed, Pose writes bones and slots, and listeners are called last. By then
 * no loop over tracks_ is running and each noted item shares ownership of its entry, so a listener
 * may change the tracks. A delay_ is seconds left for a track's current entry, but a time on the
 * previous entry's clock for a queued one.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace platform {

namespace {

// A queue of zero-length entries must not hold up the frame.
constexpr int kMaxSwitchesPerUpdate = 8;

// Leaves out untouched when there are no keys, so the caller's defaults stand. Outside the keyed
// range the nearest end key holds.
template <int N>
void Sample(const std::vector<CurveKey<N>>& keys, float time, float (&out)[N]) {
  if (keys.empty()) return;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
  if (next == keys.begin() || next == keys.end()) {
    const auto& key = next == keys.begin() ? keys.front() : keys.back();
    std::copy(std::begin(key.values), std::end(key.values), out);
    return;
  }
  const auto& a = *(next - 1);
  const auto& b = *next;
  const float k = (time - a.time) / (b.time - a.time);
  for (int i = 0; i < N; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * k;
}

}  // namespace

double TrackEntry::animationTime() const {
  const double duration = animation_->duration;
  // std::fmod by zero would give NaN. With a duration of 2, track time 5 shows 1 when looping and
  // 2 when not.
  if (duration <= 0) return 0;
  return loop ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  // Growing the vector may move the tracks, so a Track& taken earlier must not be used after this.
  // Make has already refused negative indices.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view animation, bool loop) {
  const SkeletonAnimationData* data = skeleton_.data().FindAnimation(animation);
  if (!data || track < 0) {
    Log::Error("Skeleton \"" + skeleton_.data().name + "\" has no animation \"" + std::string(animation) + "\"");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = data;
  entry->track_ = track;
  entry->loop = loop;
  return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  auto entry = Make(track, animation, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  // The old entry is dropped at once, without a Complete.
  t.current = entry;
  t.queue.clear();
  return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, double delay) {
  auto entry = Make(track, animation, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  if (!t.current) {
    entry->delay_ = std::max(0.0, delay);
    t.current = entry;
    return entry.get();
  }
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  double start = delay;
  if (delay <= 0) {
    // The end of the play the last entry is in (a queued one has not begun).
    const double duration = last.animation_->duration;
    const double played = t.queue.empty() ? last.trackTime_ : 0;
    double end = played;
    // Looping with duration 2 and played 3, the current play ends at 2 * (1 + 1) = 4, and a delay
    // of -0.5 makes the start 3.5. Without loop the end is 2, or the time already played if that
    // is later.
    if (duration > 0) end = last.loop ? duration * (1 + std::floor(played / duration)) : std::max(duration, played);
    start = end + delay;
  }
  entry->delay_ = std::max(0.0, start);
  t.queue.push_back(entry);
  return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].current.get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[track].current.reset();
  tracks_[track].queue.clear();
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::Collect(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool leaving,
                             std::vector<Due>& due) const {
  const SkeletonAnimationData& animation = *entry->animation_;
  const double duration = animation.duration;
  const bool fresh = entry->fresh_;
  // A fresh entry includes its starting instant, so an event at time 0 fires; later updates
  // exclude from, which the update before already covered.
  auto passed = [&](double at) { return (fresh ? at >= from : at > from) && at <= to; };
  const size_t first = due.size();
  const bool loops = entry->loop && duration > 0;

  for (const SkeletonEvent& e : animation.events) {
    if (!loops) {
      if (passed(e.time)) due.push_back({e.time, 0, false, entry, &e});
      continue;
    }
    // Begins at the last play that has the event at or before from, and passed drops what is too
    // early. Duration 2, event at 0.5, from 3, to 5: play 1 gives 2.5, skipped, and play 2 gives
    // 4.5, noted.
    for (double play = std::max(0.0, std::floor((from - e.time) / duration));; ++play) {
      const double at = play * duration + e.time;
      if (at > to) break;
      // Leaving at the end of a play: the next play, beginning right there, never happens.
      if (leaving && play > 0 && play * duration >= to) break;
      if (passed(at)) due.push_back({at, static_cast<int>(play), false, entry, &e});
    }
  }
  if (loops) {
    // Each end carries the number of the play it closes: duration 2 going from 1 to 4 notes 2 for
    // play 0 and 4 for play 1.
    for (double play = std::floor(from / duration) + 1; play * duration <= to; ++play)
      due.push_back({play * duration, static_cast<int>(play) - 1, true, entry, nullptr});
  } else if ((from < duration || (fresh && duration <= 0)) && duration <= to) {
    // Noted on the step that reaches the end; later forward steps start at or past it. An entry of
    // no length counts just while fresh, or it would complete on each update.
    due.push_back({duration, 0, true, entry, nullptr});
  }
  std::stable_sort(due.begin() + first, due.end(), [](const Due& a, const Due& b) {
    if (a.at != b.at) return a.at < b.at;
    if (a.play != b.play) return a.play < b.play;
    return !a.complete && b.complete;
  });
}

void AnimationState::Advance(Track& track, double delta, std::vector<Due>& due) {
  auto& current = track.current;
  if (!current) return;
  if (current->delay_ > 0) {
    // A wait of 0.3 in a step of 0.5 leaves 0.2 to play in this same update.
    const double wait = std::min(current->delay_, delta);
    current->delay_ -= wait;
    delta -= wait;
    if (current->delay_ > 0) return;
  }
  for (int switches = 0;; ++switches) {
    const double from = current->trackTime_;
    const double to = from + delta * current->timeScale;
    if (!track.queue.empty() && switches < kMaxSwitchesPerUpdate && to >= track.queue.front()->delay_) {
      // The next entry starts part way through this update (or should have already): the
      // time since then is the next one's.
      const double start = track.queue.front()->delay_;
      if (start > from) Collect(current, from, start, true, due);
      // Track time back to seconds, as the next entry may run at another timeScale: at scale 2, to
      // 1.7 and start 1.5 leave 0.1.
      delta = current->timeScale > 0 ? (to - start) / current->timeScale : 0;
      current = track.queue.front();
      track.queue.erase(track.queue.begin());
      // Left in place, the old start time would now count as seconds to wait.
      current->delay_ = 0;
      continue;
    }
    Collect(current, from, to, false, due);
    current->trackTime_ = to;
    current->fresh_ = false;
    return;
  }
}

void AnimationState::Pose(const TrackEntry& entry) {
  const SkeletonAnimationData& animation = *entry.animation_;
  const float time = static_cast<float>(entry.animationTime());
  for (const BoneTimeline& t : animation.bones) {
    Bone& bone = skeleton_.bones()[t.bone];
    const BoneData& setup = *bone.data;
    // Keys are relative to the setup pose: rotation and translation are added and scale
    // multiplies, so these defaults change nothing.
    float rotate[1] = {0}, translate[2] = {0, 0}, scale[2] = {1, 1};
    Sample(t.rotate, time, rotate);
    Sample(t.translate, time, translate);
    Sample(t.scale, time, scale);
    if (!t.rotate.empty()) bone.rotation = setup.rotation + rotate[0];
    if (!t.translate.empty()) {
      bone.x = setup.x + translate[0];
      bone.y = setup.y + translate[1];
    }
    if (!t.scale.empty()) {
      bone.scaleX = setup.scaleX * scale[0];
      bone.scaleY = setup.scaleY * scale[1];
    }
  }
  for (const SlotTimeline& t : animation.slots) {
    Slot& slot = skeleton_.slots()[t.slot];
    if (!t.attachment.empty()) {
      auto next = std::upper_bound(t.attachment.begin(), t.attachment.end(), time,
                                   [](float at, const auto& k) { return at < k.first; });
      const auto& shown = next == t.attachment.begin() ? std::optional(slot.data->attachment) : (next - 1)->second;
      slot.attachment = shown.value_or("");
    }
    if (!t.color.empty()) {
      float c[4] = {};
      Sample(t.color, time, c);
      slot.color = {c[0], c[1], c[2], c[3]};
    }
  }
}

void AnimationState::Update(double delta) {
  std::vector<Due> due;
  for (Track& t : tracks_) Advance(t, delta * timeScale, due);
  // Bones start from setup each time, then tracks pose in index order, so a later track overwrites
  // what it shares with an earlier one.
  skeleton_.SetBonesToSetupPose();
  for (const Track& t : tracks_)
    if (t.current && t.current->delay_ <= 0) Pose(*t.current);
  skeleton_.UpdateWorldTransform();
  for (const Due& d : due) {
    if (d.complete) Complete.Emit(*d.entry);
    else Event.Emit(*d.entry, *d.event);
  }
}

}  // namespace platform
