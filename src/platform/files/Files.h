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

  // The whole file, or nullopt; `error` (if given) then says why: missing, a folder, no
  // permission, a failed read.
  static std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string* error = nullptr);
  // Replaces `file` so that after any failure either the old or the new contents are
  // there, whole: writes a temporary file in the same folder, flushes it to disk, renames
  // it over the old one and flushes the folder.
  // Who may read a written file: the player's own progress stays theirs (0600); what a
  // build makes for everyone gets the usual mode (0666 less the umask).
  enum class Access { Private, Ordinary };
  static bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error,
                              Access access = Access::Private);
  // Deletes the temporaries that WriteAtomically(file) leaves when the process dies
  // between writing and renaming; returns how many. Only call it while nobody writes `file`.
  static int RemoveStaleTemporaries(const std::filesystem::path& file);
  // Renames `file` (a file or a folder) to "<file>.<suffix>", or "<file>.<suffix>-2", -3...
  // when that name is taken: nothing is ever replaced. Returns the new path.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view suffix,
                                                        std::string* error);
};

}  // namespace platform
