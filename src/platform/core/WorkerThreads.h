#pragma once
// A few threads serving one queue of jobs, in the order given; each job's future is polled by
// whoever posted it. Jobs still queued when the owner goes are dropped, since only the ending
// process lets one go.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

class WorkerThreads {
 public:
  explicit WorkerThreads(int threads);
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  template <class F>
  std::future<std::invoke_result_t<F>> Run(F job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }
  // Returns the job's number, for Promote.
  uint64_t Post(std::function<void()> job);
  // Moves a job still queued to the front: something waits for it now.
  void Promote(uint64_t job);

 private:
  void Serve();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<uint64_t, std::function<void()>>> jobs_;
  uint64_t posted_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
