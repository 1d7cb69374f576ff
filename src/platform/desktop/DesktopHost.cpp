#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/bridge/UrlOpener.h"
#include "platform/host/Host.h"

namespace platform::host {

void RunWindowFrames(const std::function<bool()>& frame, const std::function<int()>& rate) noexcept {
  using Clock = std::chrono::steady_clock;
  auto frameStart = Clock::now();
  while (frame()) {
    const int fps = rate();
    if (fps <= 0) {
      frameStart = Clock::now();
      continue;
    }
    // Hold the frame rate at the app's target rather than spinning the CPU.
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto deadline = frameStart + budget;
    std::this_thread::sleep_until(deadline);
    // Keep the cadence: each frame is due a budget after the last was due, so waking a
    // little late does not add up to a lower rate. A frame that ran long starts afresh.
    const auto now = Clock::now();
    frameStart = now - deadline < budget ? deadline : now;
  }
}

std::unique_ptr<UrlLauncher> SystemUrlLauncher() { return std::make_unique<SpawnLauncher>(); }

bool OnMainThread(const std::function<bool()>& work) { return work(); }

// The file is on disk already.
void FileReplaced() {}

}  // namespace platform::host
