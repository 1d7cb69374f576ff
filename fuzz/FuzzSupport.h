#pragma once
// What every fuzz target shares: a quiet log, a scratch folder, and a check that stops the
// run on a broken promise (libFuzzer keeps the input that did it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace fuzz {

inline void Require(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

// The log would print every rejected input; errors are expected here.
inline void QuietLog() {
  platform::Log::SetEchoInfo(false);
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
}

// A folder of this process's own, removed when it ends.
inline const std::filesystem::path& Scratch() {
  struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / ("vexo-fuzz-" + std::to_string(::getpid()))) {
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
