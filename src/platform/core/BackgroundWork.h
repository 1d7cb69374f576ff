#pragma once
// A couple of worker threads for work that must not hold up a frame (rasterising pictures,
// masking them). Jobs run in the order given; each returns a future the main thread polls.
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace platform {

class BackgroundWork {
 public:
  template <class F>
  static std::future<std::invoke_result_t<F>> Run(F job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }

 private:
  static void Post(std::function<void()> job);
};

// Whether a future has its value (or was never given a job).
template <class Future>
bool IsReady(const Future& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace platform
