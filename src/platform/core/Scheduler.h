#pragma once
// Routines and timed invocations, owned per component and stepped by the frame loop.
// Holds no strong reference to components: work whose owner is gone is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
class FrameClock;

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock);
  ~Scheduler();

  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine routine);
  void StopAll(const Component& owner);
  size_t RunningCount() const;

  void Invoke(Component& owner, std::string method, double delay, double rate);
  void CancelInvoke(const Component& owner, std::string_view method);  // empty: all
  bool IsInvoking(const Component& owner, std::string_view method) const;

  // Frame phases.
  void ResumeFrameRoutines();
  void RunInvocations();
  void ResumeEndOfFrame();

  // Called by a routine's awaitable through SuspendCurrentRoutine.
  void Suspend(std::coroutine_handle<> leaf, RoutineWait wait);

 private:
  struct Task;
  struct Invocation {
    Component* owner;
    std::weak_ptr<Component> alive;
    std::string method;
    double due;
    double rate;  // < 0: once
    int64_t frameScheduled;
    bool cancelled = false;
  };

  void Resume(Task& task);
  bool Ready(const Task& task) const;
  void Sweep();

  const FrameClock& clock_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<Invocation> invocations_;
  Task* running_ = nullptr;
  uint64_t nextId_ = 1;
};

}  // namespace platform
