/*
 * Keeps the two app folders and does file work directly on POSIX calls, so that each failure can
 * be reported with its errno text. WriteAtomically builds the new contents under a temporary name
 * and renames it into place; RemoveStaleTemporaries recognises such names by the same prefix and
 * length. MoveAside gives a file a free name without replacing another. Failures go back through
 * the return value and the optional error string.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/Host.h"

namespace platform {

namespace {
std::filesystem::path& DataPath() {
  static std::filesystem::path p;
  return p;
}
std::filesystem::path& AssetPath() {
  static std::filesystem::path p;
  return p;
}
// Reads errno, so call it before any close or unlink that could change it.
std::string Reason(const std::filesystem::path& file, const char* what) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// mkstemp's pattern; RemoveStaleTemporaries must match what it makes.
constexpr std::string_view kTemporaryTail = ".XXXXXX";
// For "save.json" this gives ".save.json", and mkstemp then makes a name such as
// ".save.json.a1B2c3".
std::string TemporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string(); }

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
  // With the prefix ".save.json" (10 characters) a match has exactly 17: the prefix, a dot and six
  // letters or digits. ".save.json.old" has 14 and is left alone.
  if (name.size() != prefix.size() + kTemporaryTail.size() || !name.starts_with(prefix + ".")) return false;
  for (size_t i = prefix.size() + 1; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) return false;
  }
  return true;
}
}  // namespace

const std::filesystem::path& Files::PersistentDataPath() { return DataPath(); }
void Files::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }
const std::filesystem::path& Files::AssetsPath() { return AssetPath(); }
void Files::SetAssetsPath(std::filesystem::path path) { AssetPath() = std::move(path); }

std::optional<std::string> Files::ReadAll(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(Reason(file, "cannot open"));
  struct stat info {};
  // Opening a folder read-only succeeds and only the read would fail, so it is caught here with a
  // clearer message.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return fail("cannot read " + file.string() + ": it is a folder, not a file");
  }
  std::string text;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; nothing is lost by asking again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = Reason(file, "cannot read");
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error,
                            Access access) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // A bare file name has an empty parent path, which stands for the current folder.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  // An error here is not checked: if the folder is still missing, mkstemp fails and its reason is
  // reported.
  std::filesystem::create_directories(folder, ec);
  std::string temp = (folder / (TemporaryPrefix(file) + std::string(kTemporaryTail))).string();
  // mkstemp writes the chosen name back into `temp`, which the later unlink and rename calls rely
  // on. Its owner-only mode is already what Access::Private wants.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(Reason(temp, "cannot create"));
  if (access == Access::Ordinary) {
    // mkstemp makes the file for its owner only; read the umask back the only way there is.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // fchmod ignores the umask, so it is applied by hand: a umask of 022 gives 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0) {
      std::string why = Reason(temp, "cannot set the mode of");
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(why);
    }
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure too; otherwise the loop could spin without progress.
    if (n <= 0) {
      std::string why = Reason(temp, "cannot write");
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(why);
    }
    // A write may take only part of the bytes; the next one goes on from here.
    done += static_cast<size_t>(n);
  }
  // Must come before the rename, or a power cut could leave the final name on contents that never
  // reached the disk.
  if (::fsync(fd) != 0) {
    std::string why = Reason(temp, "cannot flush");
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(why);
  }
  ::close(fd);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string why = Reason(file, "cannot replace");
    ::unlink(temp.c_str());
    return fail(why);
  }
  // The rename itself is only durable once the folder is flushed.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The new contents are already in place, so a folder that cannot be opened does not turn the
  // result into a failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  host::FileReplaced();
  return true;
}

int Files::RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string prefix = TemporaryPrefix(file);
  int removed = 0;
  std::error_code ec;
  // With `ec` given, a folder that cannot be opened yields an empty loop and a count of 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || !IsTemporaryOf(entry.path().filename().string(), prefix)) continue;
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& file, std::string_view suffix,
                                                      std::string* error) {
  const std::string base = file.string() + "." + std::string(suffix);
  for (int attempt = 1; attempt <= 100; ++attempt) {
    // For "save.json" and the suffix "bad" the names tried are "save.json.bad", "save.json.bad-2"
    // and so on up to "save.json.bad-100".
    const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    // A hard link never replaces a name taken in the meantime; the old name then goes.
    if (::link(file.c_str(), target.c_str()) == 0) {
      // Both names now lead to the same file, so removing the old one completes the move. If that
      // fails, the new name is taken back and the file stays where it was.
      if (::unlink(file.c_str()) == 0) return target;
      // Kept because the unlink below may overwrite errno before Reason reads it.
      const int failed = errno;
      ::unlink(target.c_str());
      errno = failed;
      if (error) *error = Reason(file, "cannot move aside");
      return std::nullopt;
    }
    if (errno == EEXIST) continue;
    // Folders come this way as well, since Linux refuses to hard-link them with EPERM.
    if (errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK) {
      // A file system without hard links: check the name first.
      std::error_code ec;
      // symlink_status does not follow links, so even a dangling link counts as a taken name.
      if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
      if (::rename(file.c_str(), target.c_str()) == 0) return target;
    }
    if (error) *error = Reason(file, "cannot move aside");
    return std::nullopt;
  }
  if (error) *error = "cannot move aside " + file.string() + ": every name like " + base + " is taken";
  return std::nullopt;
}

}  // namespace platform
