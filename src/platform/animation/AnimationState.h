#pragma once
// Plays named skeleton animations on tracks and poses a Skeleton with them. Each track
// plays one entry at a time and a queue after it; higher tracks pose over lower ones.
// Every Update poses bones from the setup pose; slots change only where an animation
// keys them, so attachments set by code stay until one does.
//
// Listeners hear, after the pose is applied and in time order: Event for each event key
// an entry passes (once per play), Complete when a looping entry ends a play or another
// entry reaches its end (once). A listener may set, add or clear animations.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/Signal.h"
#include "platform/animation/Skeleton.h"

namespace platform {

class TrackEntry {
 public:
  const SkeletonAnimationData& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;

  double trackTime() const { return trackTime_; }
  // Where in the animation it shows: wrapped while looping, held at the end otherwise.
  double animationTime() const;
  // Until it starts: seconds left (the first entry of a track) or the previous entry's
  // track time to start at (queued ones).
  double delay() const { return delay_; }

 private:
  friend class AnimationState;
  const SkeletonAnimationData* animation_ = nullptr;
  int track_ = 0;
  double trackTime_ = 0;
  double delay_ = 0;
  bool fresh_ = true;  // the next update still fires what sits at its very start
};

class AnimationState {
 public:
  // No ownership: `skeleton` must outlive the state.
  explicit AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;

  // Entries stay valid while they are on their track (until replaced, cleared or done
  // being queued behind). nullptr (and a logged error) for an unknown animation.
  TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
  // After what the track holds: when `delay` <= 0, at the end of the last entry's current
  // play (plus `delay`); otherwise `delay` seconds after the last entry starts.
  TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, double delay = 0);
  TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track `delta` seconds (times timeScale), poses the skeleton and tells
  // the listeners. Update(0) poses right away: use it after setting an animation.
  void Update(double delta);

  Signal<TrackEntry&, const SkeletonEvent&> Event;
  Signal<TrackEntry&> Complete;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  struct Due {
    double at;
    int play;
    bool complete;  // at one instant: the play's events, then its end, then the next play
    std::shared_ptr<TrackEntry> entry;
    const SkeletonEvent* event;
  };
  std::shared_ptr<TrackEntry> Make(int track, std::string_view animation, bool loop);
  Track& TrackAt(int track);
  void Advance(Track& track, double delta, std::vector<Due>& due);
  // What the entry passes going from `from` to `to` of its track time; `leaving` when it
  // hands over to the next entry at `to`.
  void Collect(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool leaving,
               std::vector<Due>& due) const;
  void Pose(const TrackEntry& entry);

  Skeleton& skeleton_;
  std::vector<Track> tracks_;
};

}  // namespace platform
