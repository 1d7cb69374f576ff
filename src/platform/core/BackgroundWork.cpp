#include "platform/core/BackgroundWork.h"

#include "platform/core/WorkerThreads.h"

namespace platform {

namespace {
WorkerThreads& Workers() {
  // Two threads leave the frame's own core and the GL driver's room on a small phone.
  static WorkerThreads workers(2);
  return workers;
}
}  // namespace

uint64_t BackgroundWork::Post(std::function<void()> job) { return Workers().Post(std::move(job)); }

void BackgroundWork::Promote(uint64_t number) { Workers().Promote(number); }

}  // namespace platform
