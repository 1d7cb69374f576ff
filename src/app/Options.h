#pragma once
// The `vexo` command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/time/DateTime.h"

namespace app {

struct Options {
  bool headless = false;
  std::filesystem::path dataDir;        // empty: the XDG data folder
  std::filesystem::path assetsDir;      // empty: found next to the binary
  std::optional<uint32_t> seed;
  std::optional<platform::DateTime> clock;  // UTC start of the device clock
  std::string timeZone;
  std::vector<std::pair<std::string, std::string>> plugin;
  std::filesystem::path script;
  std::filesystem::path trace;
  std::filesystem::path screenshotDir = ".";
  std::optional<double> seconds;
  int width = 0, height = 0;  // 0: the mode's default
  std::string scene = "Start";
  std::optional<std::string> dumpScene;
  bool frameTimes = false;  // print the frames' own times at the end
  bool fps = false;         // show the frame-rate read-out
};

struct ParsedOptions {
  std::optional<Options> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

// Status 2 and a message for anything malformed; status 0 with the help text for --help.
ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace app
