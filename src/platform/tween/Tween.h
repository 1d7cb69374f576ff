#pragma once
// Tweens: a value driven from wherever it is when the tween starts to an end value over a
// duration, eased (OutQuad unless told), optionally delayed and looped, with callbacks.
//
// The running engine's TweenSystem owns every playing tween and steps it once a frame on
// scaled time (or unscaled, SetUpdate(true)), after LateUpdate. Code gets a Tween& to
// configure in the same statement and keeps Ref<Tween> when it needs the tween later: the
// handle reads empty once the tween is done or killed. A tween bound to an object (move,
// fade, SetLink) ends quietly, without callbacks, once that object is destroyed.
// An exception from a callback is logged and the tween goes on; one from a setter ends
// that tween.
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace platform {

class GameObject;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  // `loops` is the number of plays in all; -1 plays forever. Yoyo plays every other one
  // backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: steps on unscaled time, so it runs while the game is paused by timeScale 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Ties the tween's life to an object's, as move and fade tweens are tied to theirs.
  Tween& SetLink(GameObject& owner);
  Tween& OnComplete(std::function<void()> callback);
  // After each play, the last one included.
  Tween& OnStepComplete(std::function<void()> callback);

  // Stops the tween for good; with `complete` it first jumps to its end, calling back
  // what it passes on the way (OnComplete included).
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool IsActive() const { return !killed_ && !complete_; }
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool IsComplete() const { return complete_; }
  // One play, without the delay.
  double Duration() const { return duration_; }
  // Delay and every play (infinite when looping forever).
  double FullDuration() const;

  // A value read through `getter` when the tween starts and written through `setter` every
  // frame: float, double, int (rounded), Vec2, Vec3 or Color.
  template <class T>
  static Tween& To(std::function<T()> getter, std::function<void(T)> setter, T end, double duration);

  // The same, bound to `owner`'s life and filed under `key` for KillTweensOf: what the
  // DO... functions on transforms, renderers and UI controls are made of.
  template <class T>
  static Tween& Bound(std::weak_ptr<void> owner, const void* key, std::function<T()> getter,
                      std::function<void(T)> setter, T end, double duration,
                      std::function<void(const T& start, T& end)> prepare = {});

  // Kills every playing tween made on `target` (the transform or component passed to a
  // DO... function); returns how many.
  static int KillTweensOf(const void* target, bool complete = false);

  // Hands a new tween to the running engine's tween system, which owns it from then on.
  static Tween& Launch(std::shared_ptr<Tween> tween);

 protected:
  explicit Tween(double duration) : duration_(duration < 0 ? 0 : duration) {}

  // The first time the playhead reaches the end of the delay: capture start values.
  virtual void Begin() {}
  // Shows the tween `loopTime` seconds into play number `loop`.
  virtual void Render(int loop, double loopTime) = 0;
  // The eased position inside one play (0..Duration(); Back eases overshoot), yoyo
  // plays running backwards.
  double Timeline(int loop, double loopTime) const;
  // Runs a user callback, logging what it throws.
  static void Call(const std::function<void()>& callback, std::string_view what);

  bool killed_ = false;
  double duration_ = 0;
  Ease ease_ = Ease::OutQuad;

 private:
  friend class Sequence;
  friend class TweenSystem;
  template <class>
  friend class ValueTween;

  // Moves the playhead to `position` seconds of this tween's own timeline (delay included),
  // showing it there and calling back what it passed.
  void Goto(double position);
  void Advance(double deltaTime) { Goto(position_ + deltaTime); }
  bool TargetGone() const { return hasTarget_ && target_.expired(); }
  void Bind(std::weak_ptr<void> alive, const void* key);

  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool ignoreTimeScale_ = false;
  double position_ = 0;
  bool started_ = false, complete_ = false, paused_ = false, nested_ = false;
  bool hasTarget_ = false;
  std::weak_ptr<void> target_;
  const void* targetKey_ = nullptr;
  std::function<void()> onComplete_, onStepComplete_;
};

// ---- value tweens ----

inline float Interpolate(float a, float b, float k) { return a + (b - a) * k; }
inline double Interpolate(double a, double b, float k) { return a + (b - a) * k; }
inline int Interpolate(int a, int b, float k) { return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(k))); }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float k) { return a + (b - a) * k; }
inline Vec3 Interpolate(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }
inline Color Interpolate(Color a, Color b, float k) {
  return {Interpolate(a.r, b.r, k), Interpolate(a.g, b.g, k), Interpolate(a.b, b.b, k), Interpolate(a.a, b.a, k)};
}

template <class T>
class ValueTween final : public Tween {
 public:
  // `prepare` may adjust the end once the start is known (shortest-way rotations).
  using Prepare = std::function<void(const T& start, T& end)>;
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration, Prepare prepare = {})
      : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), end_(end), prepare_(std::move(prepare)) {}

  void On(std::weak_ptr<void> alive, const void* key) { Bind(std::move(alive), key); }

 protected:
  void Begin() override {
    start_ = get_();
    if (prepare_) prepare_(start_, end_);
  }
  void Render(int loop, double loopTime) override {
    const float k = duration_ > 0 ? static_cast<float>(Timeline(loop, loopTime) / duration_) : 1.0f;
    set_(Interpolate(start_, end_, k));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{}, end_;
  Prepare prepare_;
};

template <class T>
Tween& Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end, double duration) {
  return Launch(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

template <class T>
Tween& Tween::Bound(std::weak_ptr<void> owner, const void* key, std::function<T()> getter,
                    std::function<void(T)> setter, T end, double duration,
                    std::function<void(const T& start, T& end)> prepare) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration, std::move(prepare));
  tween->On(std::move(owner), key);
  return Launch(std::move(tween));
}

}  // namespace platform
