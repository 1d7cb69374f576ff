#include "platform/core/BackgroundWork.h"

#include "platform/core/WorkerThreads.h"

namespace platform {

void BackgroundWork::Post(std::function<void()> job) {
  // Two threads leave the frame's own core and the GL driver's room on a small phone.
  static WorkerThreads workers(2);
  workers.Post(std::move(job));
}

}  // namespace platform
