/*
 * Runs posted jobs on a fixed set of threads sharing one queue under one mutex. Post appends a
 * numbered job and wakes a thread, Serve takes from the front, and Promote moves a waiting job
 * there. The destructor raises the stop flag, wakes every thread and joins them, so it waits for
 * jobs already running.
 */
#include "platform/core/WorkerThreads.h"

#include <algorithm>

namespace platform {

WorkerThreads::WorkerThreads(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerThreads::~WorkerThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

uint64_t WorkerThreads::Post(std::function<void()> job) {
  uint64_t number = 0;
  {
    std::lock_guard lock(mutex_);
    number = ++posted_;
    jobs_.emplace_back(number, std::move(job));
  }
  wake_.notify_one();
  return number;
}

void WorkerThreads::Promote(uint64_t job) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(jobs_.begin(), jobs_.end(), [job](const auto& queued) { return queued.first == job; });
  // A number not found belongs to a job already taken from the queue.
  if (it == jobs_.end() || it == jobs_.begin()) return;
  auto promoted = std::move(*it);
  jobs_.erase(it);
  jobs_.push_front(std::move(promoted));
}

void WorkerThreads::Serve() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;  // the process is ending: queued work is dropped
      job = std::move(jobs_.front().second);
      jobs_.pop_front();
    }
    // Runs without the lock, so jobs overlap and may themselves call Post.
    job();
  }
}

}  // namespace platform
