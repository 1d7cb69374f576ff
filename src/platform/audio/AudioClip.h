#pragma once
// A decoded sound (WAV or OGG), shared by every source that plays it.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Reflection.h"

struct Mix_Chunk;

namespace platform {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip under the assets folder by relative path ("Sounds/hit.wav"), decoded once and
  // cached; nullptr (and a logged error) when missing or undecodable.
  static std::shared_ptr<AudioClip> Load(const std::string& assetPath);
  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string assetPath);

  // The file's name without its extension, as the trace and game code know it.
  const std::string& name() const { return name_; }
  const std::string& assetPath() const { return assetPath_; }
  double length() const { return length_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip() = default;
  std::string name_, assetPath_;
  double length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

// Clips in data are their asset paths.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
  static Json Write(const std::shared_ptr<AudioClip>& c, RefWriter&) { return c ? Json(c->assetPath()) : Json(nullptr); }
  static void Read(std::shared_ptr<AudioClip>& c, const Json& j, RefReader&) {
    c = j.is_string() ? AudioClip::Load(j.get<std::string>()) : nullptr;
  }
};

}  // namespace platform
