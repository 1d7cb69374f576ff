#pragma once
#include <filesystem>

namespace app {

// The assets folder: next to the binary in the build tree, or share/vexo/assets beside
// the install prefix's bin/. Empty when neither holds a Scenes folder.
std::filesystem::path LocateAssets();
// The XDG data folder for progress ($XDG_DATA_HOME or ~/.local/share, then vexo-quorbit).
std::filesystem::path DefaultDataDir();

}  // namespace app
