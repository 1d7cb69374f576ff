// Jobs posted to the background writer run in the order posted, and stopping it waits for
// every one of them: no save is lost or overtaken when the app ends.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/files/BackgroundWrites.h"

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

}  // namespace
