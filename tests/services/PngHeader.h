#pragma once
// Reads a PNG file's size from its header, so the tests check pictures without decoding them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/files/Files.h"

namespace services_test {

inline std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  const auto bytes = platform::Files::ReadAll(file);
  if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>((*bytes)[at + i]);
    return static_cast<int>(v);
  };
  return std::pair{be32(16), be32(20)};
}

}  // namespace services_test
