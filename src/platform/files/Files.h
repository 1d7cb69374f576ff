#pragma once
// The app's folders and safe file replacement.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Files {
  // Where progress is kept (read and write).
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  // The read-only assets shipped with the app; streaming assets are its "Data" bundles.
  static const std::filesystem::path& AssetsPath();
  static void SetAssetsPath(std::filesystem::path path);
  static std::filesystem::path StreamingAssetsPath() { return AssetsPath(); }

  static std::optional<std::string> ReadAll(const std::filesystem::path& file);
  // Replaces `file` so that after any failure either the old or the new contents are
  // there, whole: writes a temporary file in the same folder, flushes it to disk, renames
  // it over the old one and flushes the folder.
  static bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error);
};

}  // namespace platform
