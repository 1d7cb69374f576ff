/*
 * Checks the path of a posted message: it waits in a queue, is handed to the named method of the
 * named object when the next frame runs, and leaves the queue whether or not that worked. The
 * fixture's inbox shows what the receiver got, while the log and the trace file show the rest.
 */
#include <fstream>

#include "BridgeFixture.h"
#include "platform/driver/Trace.h"

using bridge_test::BridgeTest;
using bridge_test::Inbox;
using bridge_test::Received;
using platform::NativeMessages;

namespace {

class NativeMessagesTest : public BridgeTest {};

TEST_F(NativeMessagesTest, DeliversAtTheStartOfTheNextFrameInOrder) {
  NativeMessages::Post({"Shop", "OnA", "first"});
  NativeMessages::Post({"Shop", "OnB", ""});
  EXPECT_TRUE(Inbox().empty());
  Frames();
  EXPECT_EQ(Inbox(), (Received{{"OnA", "first"}, {"OnB", ""}}));
  EXPECT_TRUE(NativeMessages::Pending().empty());
}

TEST_F(NativeMessagesTest, UnknownReceiverOrMethodIsLoggedAndDropped) {
  platform::LogCapture log;
  NativeMessages::Post({"Nobody", "OnA", "x"});
  NativeMessages::Post({"Shop", "OnMissing", "y"});
  // Unlike the two above, this one reaches a handler, which throws; the error is logged and the
  // message queued behind it still arrives.
  NativeMessages::Post({"Shop", "Boom", "z"});
  NativeMessages::Post({"Shop", "OnA", "still here"});
  Frames();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Nobody"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "OnMissing"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "handler broke"));
  EXPECT_EQ(Inbox(), (Received{{"OnA", "still here"}}));
  Frames();
  EXPECT_EQ(Inbox().size(), 1u) << "dropped messages are not retried";
}

TEST_F(NativeMessagesTest, EachMessageIsACallbackTraceRecord) {
  const auto file = dir_ / "trace.jsonl";
  platform::TraceWriter writer;
  ASSERT_TRUE(writer.Open(file, nullptr));
  platform::Trace::Install(&writer);
  NativeMessages::Post({"Shop", "OnA", "revive"});
  Frames();
  // The writer is a local, so the global trace pointer must let go of it before the test ends.
  platform::Trace::Install(nullptr);
  // Without the flush the line might not be in the file yet when it is read back.
  writer.Flush();
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  auto record = nlohmann::json::parse(line);
  EXPECT_EQ(record["kind"], "callback");
  EXPECT_EQ(record["receiver"], "Shop");
  EXPECT_EQ(record["method"], "OnA");
  EXPECT_EQ(record["payload"], "revive");
}

}  // namespace
