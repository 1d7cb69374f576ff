// The workers' queue runs jobs in the order given, but one a frame waits for goes first.
#include "platform/core/WorkerThreads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace {

TEST(WorkerThreads, APromotedJobRunsBeforeThoseQueuedAheadOfIt) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::mutex mutex;
  std::string order;
  {
    platform::WorkerThreads workers(1);
    auto busy = workers.Run([released] { released.wait(); });
    const auto note = [&](char c) {
      return [&, c] {
        std::lock_guard lock(mutex);
        order += c;
      };
    };
    const uint64_t a = workers.Post(note('a'));
    workers.Post(note('b'));
    const uint64_t c = workers.Post(note('c'));
    workers.Promote(c);
    workers.Promote(c);  // already first
    workers.Promote(a + 100);  // no such job: nothing moves
    auto last = workers.Run([] {});
    release.set_value();
    last.wait();
  }
  EXPECT_EQ(order, "cab");
}

}  // namespace
