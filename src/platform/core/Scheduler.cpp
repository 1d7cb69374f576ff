/*
 * Steps coroutines and named delayed calls against the frame clock. Start wraps a routine in a
 * Task and resumes it at once; a wait inside it comes back through SuspendCurrentRoutine to
 * Suspend, which records on the running task which handle to continue and when. The frame phases
 * later pick the tasks that are due and pass them to Resume. gResuming and running_ mark the
 * routine in progress and are saved and restored around a resume, so one routine can start
 * another. Stopping and cancelling only set flags; entries are erased by Sweep or at the end of
 * RunInvocations.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {
Scheduler* gResuming = nullptr;  // the scheduler whose routine is running right now
// Summed frame times carry rounding errors: ten steps of 0.1 add up to 0.9999999999999999, and a
// wait due at 1.0 would otherwise slip by a frame.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// root owns the outermost coroutine, while leaf is the innermost one, the one that suspended and
// has to be resumed. They differ while a sub-routine is waiting. owner identifies the component
// and names it in errors; alive tells whether it still exists.
struct Scheduler::Task {
  uint64_t id;
  Component* owner;
  std::weak_ptr<Component> alive;
  Routine root;
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  double resumeAt = 0;
  int64_t frameSuspended = 0;
  bool finished = false;
  bool suspendedNow = false;  // set by Suspend during a resume
};

void SuspendCurrentRoutine(std::coroutine_handle<> leaf, RoutineWait wait) {
  if (!gResuming) throw std::logic_error("a routine wait was awaited outside a started routine");
  gResuming->Suspend(leaf, std::move(wait));
}

Scheduler::Scheduler(const FrameClock& clock) : clock_(clock) {}
Scheduler::~Scheduler() = default;

// Tasks live on the heap, so the reference stays good when the routine starts others and tasks_
// grows.
Coroutine Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->owner = &owner;
  task->alive = owner.weak_from_this();
  task->leaf = routine.handle();
  task->root = std::move(routine);
  Task& ref = *task;
  tasks_.push_back(std::move(task));
  // Like the engines it follows, a routine runs up to its first wait inside the call.
  Resume(ref);
  // A routine that ended before its first wait gives an empty Coroutine, as there is nothing left
  // to stop.
  return Coroutine{ref.finished ? 0 : ref.id};
}

// Returns when the chain of routines reaches its next wait or the root ends. A finished
// sub-routine hands control straight to its parent inside the same resume.
void Scheduler::Resume(Task& task) {
  Scheduler* outer = gResuming;
  Task* outerTask = running_;
  gResuming = this;
  running_ = &task;
  task.suspendedNow = false;
  task.leaf.resume();
  running_ = outerTask;
  gResuming = outer;
  // Only the root's error needs a look: an error in a sub-routine is rethrown in the routine
  // awaiting it and arrives here if nobody catches it.
  if (task.root.Done()) {
    task.finished = true;
    if (auto error = task.root.handle().promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        World::ReportError(task.owner, "routine", e.what());
      } catch (...) {
        World::ReportError(task.owner, "routine", "unknown error");
      }
    }
    // Frees the coroutine and its locals now; the task entry itself stays until Sweep.
    task.root = Routine();
  }
}

// Scaled waits count from frameTime, which stays the frame's time even inside a fixed step: a wait
// of 0.5 begun in the frame at 2.0 is due at 2.5.
void Scheduler::Suspend(std::coroutine_handle<> leaf, RoutineWait wait) {
  Task& task = *running_;
  task.leaf = leaf;
  task.frameSuspended = clock_.frameCount();
  if (wait.kind == RoutineWait::Kind::Seconds) task.resumeAt = clock_.frameTime() + wait.seconds;
  if (wait.kind == RoutineWait::Kind::RealtimeSeconds) task.resumeAt = clock_.unscaledTime() + wait.seconds;
  task.wait = std::move(wait);
  task.suspendedNow = true;
}

bool Scheduler::Ready(const Task& task) const {
  if (task.finished || task.alive.expired()) return false;
  // A wait of 0 begun in frame 10 is refused in frame 10 and accepted in frame 11.
  if (task.frameSuspended >= clock_.frameCount()) return false;  // never within its own frame
  switch (task.wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return clock_.frameTime() + kTimeSlack >= task.resumeAt;
    case RoutineWait::Kind::RealtimeSeconds:
      return clock_.unscaledTime() + kTimeSlack >= task.resumeAt;
    case RoutineWait::Kind::Until:
      return task.wait.condition && task.wait.condition();
    case RoutineWait::Kind::EndOfFrame:
      return false;
  }
  return false;
}

void Scheduler::ResumeFrameRoutines() {
  // Routines started during this phase already ran to their first wait and are skipped.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    bool ready = false;
    try {
      ready = Ready(task);
    } catch (const std::exception& e) {
      World::ReportError(task.owner, "routine condition", e.what());
      // Ending the routine keeps a throwing condition from being reported again each frame.
      task.finished = true;
    }
    if (ready) Resume(task);
  }
  Sweep();
}

// The due ids are collected first, so a routine that waits for the end of the frame again inside
// this pass is left for the next one.
void Scheduler::ResumeEndOfFrame() {
  std::vector<uint64_t> due;
  for (const auto& task : tasks_)
    if (!task->finished && !task->alive.expired() && task->wait.kind == RoutineWait::Kind::EndOfFrame)
      due.push_back(task->id);
  for (uint64_t id : due)
    for (auto& task : tasks_)
      if (task->id == id && !task->finished && task->wait.kind == RoutineWait::Kind::EndOfFrame) {
        Resume(*task);
        // Leaving the loop is required: the resumed routine may have started others and so
        // invalidated the iterators over tasks_.
        break;
      }
  Sweep();
}

// Ids start at 1, so an empty Coroutine matches no task. While a routine is running, erasing is
// left to a later Sweep.
void Scheduler::Stop(Coroutine routine) {
  for (auto& task : tasks_)
    if (task->id == routine.id) task->finished = true;
  if (!running_) Sweep();
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& task : tasks_)
    if (task->owner == &owner) task->finished = true;
  if (!running_) Sweep();
}

size_t Scheduler::RunningCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(),
                       [](const auto& t) { return !t->finished && !t->alive.expired(); });
}

void Scheduler::Sweep() {
  // A routine stopped from inside itself is freed once its resume has returned.
  std::erase_if(tasks_, [this](const std::unique_ptr<Task>& t) {
    return t.get() != running_ && (t->finished || t->alive.expired());
  });
}

void Scheduler::Invoke(Component& owner, std::string method, double delay, double rate) {
  invocations_.push_back({&owner, owner.weak_from_this(), std::move(method), clock_.frameTime() + delay, rate,
                          clock_.frameCount()});
}

// Entries are only marked, because an invoked method may call this while RunInvocations is
// indexing the vector.
void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
  for (auto& inv : invocations_)
    if (inv.owner == &owner && (method.empty() || inv.method == method)) inv.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
    return !inv.cancelled && !inv.alive.expired() && inv.owner == &owner &&
           (method.empty() || inv.method == method);
  });
}

void Scheduler::RunInvocations() {
  const int64_t frame = clock_.frameCount();
  const double now = clock_.frameTime();
  // Index loop: an invoked method may schedule more work.
  for (size_t i = 0; i < invocations_.size(); ++i) {
    if (invocations_[i].cancelled || invocations_[i].alive.expired()) continue;
    if (invocations_[i].frameScheduled >= frame || invocations_[i].due > now + kTimeSlack) continue;
    // Owner and name are copied out because the call may schedule more work and move the vector's
    // storage.
    Component* owner = invocations_[i].owner;
    std::string method = invocations_[i].method;
    if (invocations_[i].rate < 0) {
      // Marked before the call, so the method can invoke itself again without being taken for
      // still pending.
      invocations_[i].cancelled = true;
    } else {
      // Keep the rhythm of the first due time rather than drifting with frame times.
      invocations_[i].due += std::max(invocations_[i].rate, clock_.fixedDeltaTime() * 0.5);
      // With a rate of 0.5, a call due at 1.0 and run at 1.02 is next due at 1.5. If the frame was
      // long and now is 1.7, the missed beat is dropped and the next is due at 2.2.
      if (invocations_[i].due <= now) invocations_[i].due = now + invocations_[i].rate;
    }
    const MethodInfo* info = owner->Class().FindMethod(method);
    if (!info) {
      World::ReportError(owner, "Invoke", "no method named " + method);
      continue;
    }
    try {
      info->call(*owner, {});
    } catch (const std::exception& e) {
      World::ReportError(owner, method, e.what());
    } catch (...) {
      World::ReportError(owner, method, "unknown error");
    }
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || inv.alive.expired(); });
}

}  // namespace platform
