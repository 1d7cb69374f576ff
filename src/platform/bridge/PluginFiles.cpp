#include "platform/bridge/PluginFiles.h"

#include <fstream>

#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

std::filesystem::path PluginFiles::Folder() { return Files::PersistentDataPath() / "plugin"; }

namespace {
bool MakeFolder() {
  std::error_code ec;
  std::filesystem::create_directories(PluginFiles::Folder(), ec);
  if (ec) Log::Error("Desktop plug-in: cannot create " + PluginFiles::Folder().string() + ": " + ec.message());
  return !ec;
}
}  // namespace

void PluginFiles::AppendLine(std::string_view file, const nlohmann::ordered_json& line) {
  if (!MakeFolder()) return;
  const auto path = Folder() / file;
  std::ofstream out(path, std::ios::app);
  out << line.dump() << '\n';
  if (!out) Log::Error("Desktop plug-in: cannot append to " + path.string());
}

void PluginFiles::Write(std::string_view file, const nlohmann::ordered_json& value) {
  if (!MakeFolder()) return;
  std::string error;
  if (!Files::WriteAtomically(Folder() / file, value.dump(2) + "\n", &error))
    Log::Error("Desktop plug-in: " + error);
}

nlohmann::ordered_json PluginFiles::Read(std::string_view file, nlohmann::ordered_json fallback) {
  const auto path = Folder() / file;
  auto text = Files::ReadAll(path);
  if (!text) return fallback;
  auto value = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (value.is_discarded() || value.type() != fallback.type()) {
    Log::Error("Desktop plug-in: ignoring damaged " + path.string());
    return fallback;
  }
  return value;
}

}  // namespace platform
