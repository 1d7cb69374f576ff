#pragma once
// The desktop plug-in's records in `<data dir>/plugin/`: what a device would have sent to
// analytics, leaderboards, the notification scheduler or the share sheet, kept as files so a
// run can be checked afterwards. They are written off the main thread by the background
// writer, in order (at once while it is off); a read sees what was written before it. A record
// that cannot be written is logged; the game goes on.
#include <filesystem>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

struct PluginFiles {
  static std::filesystem::path Folder();
  // One JSON value per line, appended. The line is made and written by the file writer: an
  // end screen records a dozen analytics events in one frame.
  static void AppendLine(std::string_view file, std::function<nlohmann::ordered_json()> line);
  // The whole file replaced atomically.
  static void Write(std::string_view file, const nlohmann::ordered_json& value);
  // The file's JSON, or `fallback` when it is missing or damaged (damage is logged).
  static nlohmann::ordered_json Read(std::string_view file, nlohmann::ordered_json fallback);
};

}  // namespace platform
