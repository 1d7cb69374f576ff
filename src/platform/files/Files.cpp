#include "platform/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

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
std::string Reason(const std::filesystem::path& file, const char* what) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}
}  // namespace

const std::filesystem::path& Files::PersistentDataPath() { return DataPath(); }
void Files::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }
const std::filesystem::path& Files::AssetsPath() { return AssetPath(); }
void Files::SetAssetsPath(std::filesystem::path path) { AssetPath() = std::move(path); }

std::optional<std::string> Files::ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool Files::WriteAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(Reason(temp, "cannot create"));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = Reason(temp, "cannot write");
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(why);
    }
    done += static_cast<size_t>(n);
  }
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
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace platform
