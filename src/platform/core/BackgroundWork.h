#pragma once
// A couple of worker threads for work that must not hold up a frame (rasterising pictures,
// masking them). Jobs run in the order given; each returns a future the main thread polls.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace platform {

class BackgroundWork {
 public:
  // `number`, when given, receives the job's number for Promote.
  template <class F>
  static std::future<std::invoke_result_t<F>> Run(F job, uint64_t* number = nullptr) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(job));
    auto result = task->get_future();
    const uint64_t posted = Post([task] { (*task)(); });
    if (number) *number = posted;
    return result;
  }
  // Moves a job still queued ahead of the others: a frame is waiting for it.
  static void Promote(uint64_t number);

 private:
  static uint64_t Post(std::function<void()> job);
};

// Whether a future has its value (or was never given a job).
template <class Future>
bool IsReady(const Future& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace platform
