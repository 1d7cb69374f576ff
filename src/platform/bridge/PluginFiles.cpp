#include "platform/bridge/PluginFiles.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "platform/files/BackgroundWrites.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

std::filesystem::path PluginFiles::Folder() { return Files::PersistentDataPath() / "plugin"; }

namespace {
// Records are written by the background writer, in order. A file's text still on its way is
// kept here, so a read right after a write sees it (a leaderboard adds to what it read).
std::mutex gPendingMutex;
std::map<std::filesystem::path, std::pair<uint64_t, std::string>> gPending;
uint64_t gWrites = 0;

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) BackgroundWrites::ReportFailure("Desktop plug-in: cannot create " + folder.string() + ": " + ec.message());
  return !ec;
}
}  // namespace

void PluginFiles::AppendLine(std::string_view file, std::function<nlohmann::ordered_json()> line) {
  // The folder is the one in force now; the path is joined on the writer.
  BackgroundWrites::Post([data = Files::PersistentDataPath().native(), file = std::string(file), line = std::move(line)] {
    const std::filesystem::path path = std::filesystem::path(data) / "plugin" / file;
    std::string text;
    try {
      text = line().dump() + '\n';
    } catch (const std::exception& e) {  // text that is not UTF-8
      BackgroundWrites::ReportFailure("Desktop plug-in: cannot record in " + path.string() + ": " + e.what());
      return;
    }
    if (!MakeFolder(path.parent_path())) return;
    std::ofstream out(path, std::ios::app);
    out << text;
    if (!out) BackgroundWrites::ReportFailure("Desktop plug-in: cannot append to " + path.string());
  });
}

void PluginFiles::Write(std::string_view file, const nlohmann::ordered_json& value) {
  const std::filesystem::path path = Folder() / file;
  std::string text = value.dump(2) + "\n";
  uint64_t write = 0;
  {
    std::lock_guard lock(gPendingMutex);
    write = ++gWrites;
    gPending[path] = {write, text};
  }
  BackgroundWrites::Post([path, text = std::move(text), write] {
    std::string error;
    if (MakeFolder(path.parent_path()) && !Files::WriteAtomically(path, text, &error))
      BackgroundWrites::ReportFailure("Desktop plug-in: " + error);
    std::lock_guard lock(gPendingMutex);
    if (auto it = gPending.find(path); it != gPending.end() && it->second.first == write) gPending.erase(it);
  });
}

nlohmann::ordered_json PluginFiles::Read(std::string_view file, nlohmann::ordered_json fallback) {
  const auto path = Folder() / file;
  std::optional<std::string> text;
  {
    std::lock_guard lock(gPendingMutex);
    if (auto it = gPending.find(path); it != gPending.end()) text = it->second.second;
  }
  if (!text) text = Files::ReadAll(path);
  if (!text) return fallback;
  auto value = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (value.is_discarded() || value.type() != fallback.type()) {
    Log::Error("Desktop plug-in: ignoring damaged " + path.string());
    return fallback;
  }
  return value;
}

}  // namespace platform
