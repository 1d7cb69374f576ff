/*
 * Runs posted jobs one at a time on a single thread, or on the caller's thread while that thread
 * is not running. Post, Flush and Stop talk to it through one mutex and one condition variable.
 * Failure texts wait in a separate list, which these three calls log on their own thread.
 */
#include "platform/files/BackgroundWrites.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

namespace {

struct Worker {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> queue;
  bool running = false, stopping = false, busy = false;
  std::thread thread;

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      // Stopping alone does not end the loop: the queue is drained first.
      changed.wait(lock, [&] { return stopping || !queue.empty(); });
      if (queue.empty()) return;  // stopping, and everything is written
      auto job = std::move(queue.front());
      queue.pop_front();
      busy = true;
      // Unlocked while the job runs, so Post can queue more during a slow write.
      lock.unlock();
      job();
      lock.lock();
      busy = false;
      changed.notify_all();
    }
  }
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

std::mutex gFailuresMutex;
std::vector<std::string> gFailures;

void LogFailures() {
  std::vector<std::string> failures;
  {
    std::lock_guard lock(gFailuresMutex);
    // Swapped out under the lock and logged after it, so a job reporting a failure never waits for
    // logging.
    failures.swap(gFailures);
  }
  for (const std::string& text : failures) Log::Error(text);
}

}  // namespace

void BackgroundWrites::Post(std::function<void()> job) {
  Worker& w = TheWorker();
  {
    std::lock_guard lock(w.mutex);
    if (w.running) {
      w.queue.push_back(std::move(job));
      w.changed.notify_all();
      // A moved-from std::function has no guaranteed state; clearing it keeps the job from also
      // running below.
      job = nullptr;
    }
  }
  if (job) job();
  LogFailures();
}

void BackgroundWrites::ReportFailure(std::string text) {
  std::lock_guard lock(gFailuresMutex);
  gFailures.push_back(std::move(text));
}

void BackgroundWrites::Start() {
  Worker& w = TheWorker();
  std::lock_guard lock(w.mutex);
  if (w.running) return;
  w.running = true;
  w.stopping = false;
  w.thread = std::thread([&w] { w.Run(); });
}

void BackgroundWrites::Stop() {
  Worker& w = TheWorker();
  {
    std::lock_guard lock(w.mutex);
    if (!w.running) return;
    w.stopping = true;
    w.changed.notify_all();
  }
  // Joined without the mutex, which Run needs to finish the queue.
  w.thread.join();
  {
    std::lock_guard lock(w.mutex);
    w.running = false;
  }
  LogFailures();
}

void BackgroundWrites::Flush() {
  Worker& w = TheWorker();
  std::unique_lock lock(w.mutex);
  // The running job has already left the queue, so an empty queue alone would not mean it is done.
  w.changed.wait(lock, [&] { return w.queue.empty() && !w.busy; });
  lock.unlock();
  LogFailures();
}

}  // namespace platform
