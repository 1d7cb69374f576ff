/*
 * Finds files under "Resources/" from a path without extension, by trying a list of extensions in
 * order. Text and picture loading both go through FindFile and differ in their lists and in what
 * they do with the result.
 */
#include "platform/assets/Resources.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

namespace platform {

// Returns a path relative to the assets folder: "Knife/level" may give
// "Resources/Knife/level.json". Any ".." is refused, even within a name such as "a..b".
std::optional<std::string> Resources::FindFile(const std::string& path, std::initializer_list<const char*> extensions) {
  // Resource paths are names inside the folder, never a way out of it.
  if (path.empty() || path.find("..") != std::string::npos || path.starts_with('/')) return std::nullopt;
  // File system errors count as not found instead of throwing.
  std::error_code ec;
  for (const char* ext : extensions) {
    const std::string relative = "Resources/" + path + ext;
    if (std::filesystem::is_regular_file(Files::AssetsPath() / relative, ec)) return relative;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = FindFile(path, {".txt", ".json", ".xml", ".csv", ".bytes"});
  if (!file) {
    Log::Error("no text resource " + path);
    return std::nullopt;
  }
  return Files::ReadAll(Files::AssetsPath() / *file);
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
  // When both exist, the .png wins.
  auto file = FindFile(path, {".png", ".svg"});
  if (!file) {
    Log::Error("no picture resource " + path);
    return nullptr;
  }
  return Sprite::Load(*file);
}

}  // namespace platform
