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
  // A clip from a file's bytes (WAV or OGG); for bundles.
  static std::shared_ptr<AudioClip> FromBytes(const std::string& bytes, std::string assetPath);

  // The file's name without its extension, as the trace and game code know it.
  // Takes ownership of a chunk SDL_mixer decoded.
  static std::shared_ptr<AudioClip> Adopt(Mix_Chunk* chunk);

  const std::string& name() const { return name_; }
  const std::string& assetPath() const { return assetPath_; }
  double length() const { return length_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip() = default;
  void Name(std::string assetPath);
  std::string name_, assetPath_;
  double length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

// Clips in data are their asset paths.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
  static Json Write(const std::shared_ptr<AudioClip>& c, RefWriter& refs) {
    return c ? refs.Asset(typeid(AudioClip), c, c->assetPath()) : Json(nullptr);
  }
  static void Read(std::shared_ptr<AudioClip>& c, const Json& j, RefReader& refs) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
      c = nullptr;
      return;
    }
    // Inside a bundle, a name means that bundle's sound first.
    if (auto own = std::static_pointer_cast<AudioClip>(refs.Asset(typeid(AudioClip), j.get<std::string>())))
      c = std::move(own);
    else
      c = AudioClip::Load(j.get<std::string>());
  }
};

}  // namespace platform
