#pragma once
// A sound (WAV or OGG), shared by every source that plays it. Clips of the assets folder are
// decoded when first played, or ahead of that off the main thread (Prefetch), so no frame of
// play waits for one; long ones (music) are streamed from their file instead of decoded whole.
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/core/Reflection.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip under the assets folder by relative path ("Sounds/hit.wav"), cached; nullptr
  // (and a logged error) when missing. It is decoded (or opened for streaming) on first use;
  // an undecodable file is logged then and plays nothing.
  static std::shared_ptr<AudioClip> Load(const std::string& assetPath);
  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string assetPath);
  // A clip from a file's bytes (WAV or OGG); for bundles.
  static std::shared_ptr<AudioClip> FromBytes(const std::string& bytes, std::string assetPath);

  // The file's name without its extension, as the trace and game code know it.
  // Takes ownership of a chunk SDL_mixer decoded.
  static std::shared_ptr<AudioClip> Adopt(Mix_Chunk* chunk);

  const std::string& name() const { return name_; }
  const std::string& assetPath() const { return assetPath_; }
  double length() const {
    Open();
    return length_;
  }
  // Streamed clips have music() and no chunk(); one streamed clip plays at a time.
  bool streamed() const { return streamed_; }
  Mix_Chunk* chunk() const {
    Open();
    return chunk_;
  }
  Mix_Music* music() const {
    Open();
    return music_;
  }
  // Starts decoding (or opening, for streaming) a clip of the assets folder on a thread of its
  // own, unless done or under way; its first use takes the result, waiting for it if need be.
  void Prefetch();

 private:
  AudioClip() = default;
  void Name(std::string assetPath);
  void Open() const {
    if (!file_.empty()) OpenFile();
  }
  void OpenFile() const;
  std::string name_, assetPath_;
  bool streamed_ = false;
  // Until first use, the file still to open; the rest is filled in then.
  mutable std::filesystem::path file_;
  mutable double length_ = 0;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable Mix_Music* music_ = nullptr;
  // What Prefetch's thread made: the chunk or the music, else SDL_mixer's reason (none when
  // the mixer was not open for it).
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    double length = 0;
    std::string error;
  };
  static Decoded Take(std::future<Decoded>& decoding);
  mutable std::future<Decoded> decoding_;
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
