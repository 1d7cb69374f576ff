#pragma once
// Routines: C++20 coroutines started on a component and resumed by the frame loop.
//
//   platform::Routine Blink() {
//     co_await platform::WaitForSeconds{0.5};   // scaled game time
//     co_await platform::NextFrame{};
//     co_await platform::WaitUntil{[&] { return ready; }};
//     co_await OtherRoutine();                  // runs as a sub-routine, then continues
//   }
//
// Every wait resumes in a later frame than the one it began in (a wait of 0 included);
// the end-of-frame wait resumes at the end of the current frame.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it inside the awaiting one; its errors propagate upward.
  struct SubAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  SubAwaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended routine waits for; filled in by the awaitables below.
struct RoutineWait {
  enum class Kind { Seconds, RealtimeSeconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

// Records the wait on the routine being resumed right now (throws outside a routine).
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, RoutineWait wait);

template <RoutineWait::Kind K>
struct BasicWait {
  RoutineWait wait{K, 0, {}};
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { SuspendCurrentRoutine(h, std::move(wait)); }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : BasicWait<RoutineWait::Kind::Seconds> {
  explicit WaitForSeconds(double s) { wait.seconds = s; }
};
struct WaitForSecondsRealtime : BasicWait<RoutineWait::Kind::RealtimeSeconds> {
  explicit WaitForSecondsRealtime(double s) { wait.seconds = s; }
};
struct NextFrame : BasicWait<RoutineWait::Kind::NextFrame> {};
struct WaitForEndOfFrame : BasicWait<RoutineWait::Kind::EndOfFrame> {};
struct WaitUntil : BasicWait<RoutineWait::Kind::Until> {
  explicit WaitUntil(std::function<bool()> c) { wait.condition = std::move(c); }
};
struct WaitWhile : BasicWait<RoutineWait::Kind::Until> {
  explicit WaitWhile(std::function<bool()> c) {
    wait.condition = [c = std::move(c)] { return !c(); };
  }
};

// Identifies a started routine so it can be stopped; empty when none was started.
struct Coroutine {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace platform
