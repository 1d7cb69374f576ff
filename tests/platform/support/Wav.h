#pragma once
// A silent mono 16-bit WAV file, for tests that need a real sound.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

inline void WriteSilentWav(const std::filesystem::path& file, double seconds, uint32_t rate = 22050) {
  const uint32_t samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

}  // namespace testing_support
