// Jobs posted to the background writer run in the order posted, and stopping it waits for
// every one of them: no save is lost or overtaken when the app ends.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/files/BackgroundWrites.h"
#include "platform/log/Log.h"

namespace {

TEST(BackgroundWrites, RunsEveryJobInOrderAndStoppingWaitsForThem) {
  std::vector<int> done;  // touched by the writer only until Stop returns
  platform::BackgroundWrites::Start();
  for (int i = 0; i < 40; ++i)
    platform::BackgroundWrites::Post([&done, i] {
      if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a slow disk
      done.push_back(i);
    });
  platform::BackgroundWrites::Stop();
  std::vector<int> expected;
  for (int i = 0; i < 40; ++i) expected.push_back(i);
  EXPECT_EQ(done, expected);

  bool ranAtOnce = false;  // stopped: a job runs inside Post again
  platform::BackgroundWrites::Post([&] { ranAtOnce = true; });
  EXPECT_TRUE(ranAtOnce);
}

// A job must not log from its thread: its failure waits for the main thread's next call.
TEST(BackgroundWrites, AJobsFailureIsLoggedOnTheMainThreadByTheNextCall) {
  platform::LogCapture log;
  platform::BackgroundWrites::Start();
  platform::BackgroundWrites::Post([] { platform::BackgroundWrites::ReportFailure("cannot write the disk"); });
  platform::BackgroundWrites::Flush();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot write the disk"));

  platform::BackgroundWrites::Post([] { platform::BackgroundWrites::ReportFailure("nor again"); });
  platform::BackgroundWrites::Stop();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "nor again"));

  platform::BackgroundWrites::Post([] { platform::BackgroundWrites::ReportFailure("stopped, at once"); });
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "stopped, at once"));
}

}  // namespace
