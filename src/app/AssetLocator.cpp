/*
 * Works out where the assets are and where progress is saved, from the binary's location and the
 * environment, creating neither folder.
 */
#include "app/AssetLocator.h"

#include <unistd.h>

#include <cstdlib>

namespace app {

static std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, the working directory stands in for the binary's folder.
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path LocateAssets() {
  const auto dir = ExecutableDir();
  const std::filesystem::path candidates[] = {dir / "assets", dir.parent_path() / VEXO_INSTALL_ASSET_SUBDIR};
  // Taking the error code makes an unreadable candidate count as absent; a throw would end the
  // noexcept RunApp.
  std::error_code ec;
  for (const auto& c : candidates)
    if (std::filesystem::is_directory(c / "Scenes", ec)) return c;
  return {};
}

std::filesystem::path DefaultDataDir() {
  // A variable set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vexo-quorbit";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vexo-quorbit";
  return std::filesystem::current_path() / "vexo-data";
}

}  // namespace app
