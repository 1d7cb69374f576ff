// The whole app started inside a JVM keeps the JNI bridge the activity installed: its
// start-up registrations and questions reach the plug-in's Java double, not the desktop
// stand-in.
#include <unistd.h>

#include <filesystem>
#include <set>

#include "JvmFixture.h"
#include "app/App.h"
#include "platform/bridge/jni/JniClasses.h"

using jvm_test::JvmTest;

namespace {

TEST_F(JvmTest, TheAppRunsOnTheBridgeTheHostStarted) {
  const auto data = std::filesystem::temp_directory_path() / ("vexo-jvm-app-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Record("neutral", {int32_t{1}});
  app::Options o;
  o.headless = true;
  o.dataDir = data;
  o.assetsDir = VEXO_TEST_ASSET_DIR;
  o.seconds = 3;
  o.seed = 1;
  EXPECT_EQ(app::RunApp(o), 0);
  Record("neutral", {int32_t{0}});

  EXPECT_TRUE(platform::AndroidClasses::InsideJvm());
  EXPECT_NE(dynamic_cast<platform::JniClasses*>(&platform::AndroidClasses::Current()), nullptr);
  std::set<std::string> ops;
  for (const auto& call : Calls()) ops.insert(call["op"].get<std::string>());
  for (const char* op : {"subscribeHostCallBackFunctions", "getNetUTCTimeSec", "startNotification_1"})
    EXPECT_TRUE(ops.count(op)) << op << " did not reach Java";
  EXPECT_FALSE(std::filesystem::exists(data / "plugin")) << "the desktop stand-in kept its records";
  std::filesystem::remove_all(data);
}

}  // namespace
