// Every operation of the bridge against the desktop plug-in: a name, an argument list or a
// result kind that the plug-in's catalogue does not declare would fail here as it would on
// a device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/DesktopPlugin.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/PluginSettings.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "services/EveryOperation.h"

namespace {

// The plain values the desktop plug-in expects: a one-item list, counts of 1.
struct PlainValues {
  std::string Text() { return "x"; }
  int Int() { return 1; }
  int64_t Long() { return 1; }
  float Float() { return 1.0f; }
  double Double() { return 1.0; }
  bool Bool() { return true; }
  int ListSize() { return 1; }
  std::vector<std::string> Texts() { return {"x"}; }
  const char* const* CTexts() { return items; }
  const char* items[1] = {"x"};
};

TEST(TolvaneIAPSDKCatalogue, EveryOperationMatchesTheDesktopPlugin) {
  const auto dir = std::filesystem::temp_directory_path() / ("vexo-catalogue-" + std::to_string(::getpid()));
  platform::Files::SetPersistentDataPath(dir);
  platform::PluginSettings::Instance().Clear();
  platform::Log::SetEchoInfo(false);
  platform::AndroidClasses::Install(std::make_unique<platform::DesktopPlugin>());
  {
    platform::LogCapture log;
    PlainValues values;
    EXPECT_NO_THROW(services_test::CallEveryOperation(values));
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
  platform::AndroidClasses::Install(nullptr);
  platform::NativeMessages::Clear();
  std::filesystem::remove_all(dir);
}

}  // namespace
