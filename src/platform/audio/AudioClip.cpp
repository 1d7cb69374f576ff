#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/WorkerThreads.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

AudioClip::~AudioClip() {
  if (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    const Decoded unused = Take(decoding_);
    if (unused.chunk) Mix_FreeChunk(unused.chunk);
    if (unused.music) Mix_FreeMusic(unused.music);
  }
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
}

namespace {

// The thread that decodes what Prefetch asks for, in order, apart from the picture workers
// so neither waits behind the other.
WorkerThreads& DecodingThread() {
  static WorkerThreads thread(1);
  return thread;
}

// Seconds of sound in a chunk decoded for the open mixer.
double LengthOf(const Mix_Chunk& chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return frequency > 0 && bytesPerFrame > 0 ? double(chunk.alen) / bytesPerFrame / frequency : 0;
}

// SDL_mixer converts a sound to the mixer's format in a buffer sized for the conversion's
// worst case (for a 22 kHz mono sound on the 44 kHz stereo mixer, about four times the
// result) and keeps all of it; the chunk keeps only its sound.
Mix_Chunk* DecodeChunk(SDL_RWops* rw) {
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (chunk && chunk->allocated && chunk->alen > 0)
    if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
  return chunk;
}

std::shared_ptr<AudioClip> Decode(SDL_RWops* rw, const std::string& what) {
  std::string why;
  if (!EnsureMixerOpen(false, &why)) {
    if (rw) SDL_RWclose(rw);
    Log::Error("cannot decode sound " + what + ": no audio decoder (" + why + ")");
    return nullptr;
  }
  Mix_Chunk* chunk = DecodeChunk(rw);
  if (!chunk) {
    Log::Error("cannot load sound " + what + ": " + Mix_GetError());
    return nullptr;
  }
  return AudioClip::Adopt(chunk);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Adopt(Mix_Chunk* chunk) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->chunk_ = chunk;
  clip->length_ = LengthOf(*chunk);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string assetPath) {
  auto clip = Decode(SDL_RWFromFile(file.c_str(), "rb"), file.string());
  if (clip) clip->Name(std::move(assetPath));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& bytes, std::string assetPath) {
  auto clip = Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), assetPath);
  if (clip) clip->Name(std::move(assetPath));
  return clip;
}

void AudioClip::Name(std::string assetPath) {
  name_ = std::filesystem::path(assetPath).stem().string();
  assetPath_ = std::move(assetPath);
}

void AudioClip::OpenFile() const {
  const std::filesystem::path file = std::move(file_);
  file_.clear();
  if (decoding_.valid()) {
    const Decoded decoded = Take(decoding_);
    if (decoded.chunk || decoded.music) {
      chunk_ = decoded.chunk;
      music_ = decoded.music;
      length_ = decoded.chunk ? LengthOf(*decoded.chunk) : decoded.length;
      return;
    }
    if (!decoded.error.empty()) {
      Log::Error("cannot load sound " + file.string() + ": " + decoded.error);
      return;
    }
    // The mixer was not open for the decoding thread: opened here instead.
  }
  if (!streamed_) {
    if (auto decoded = FromFile(file, assetPath_)) {
      std::swap(chunk_, decoded->chunk_);
      length_ = decoded->length_;
    }
    return;
  }
  std::string why;
  if (!EnsureMixerOpen(false, &why)) {
    Log::Error("cannot open sound " + file.string() + ": no audio decoder (" + why + ")");
    return;
  }
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) {
    Log::Error("cannot load sound " + file.string() + ": " + Mix_GetError());
    return;
  }
  length_ = std::max(0.0, Mix_MusicDuration(music_));
}

AudioClip::Decoded AudioClip::Take(std::future<Decoded>& decoding) {
  try {
    return decoding.get();
  } catch (const std::future_error&) {
    return {};  // the process is ending and the thread dropped it
  }
}

void AudioClip::Prefetch() {
  if (file_.empty() || decoding_.valid()) return;
  // Headless, or once the window's sound card has settled, the mixer may open here; the
  // decoding thread never opens it, so SDL's audio starts on one thread only.
  if (Engine::HasCurrent() && Engine::Current().audio().Ready()) EnsureMixerOpen(false);
  decoding_ = DecodingThread().Run([file = file_, streamed = streamed_] {
    Decoded decoded;
    WithOpenMixer([&] {
      if (streamed) {
        decoded.music = Mix_LoadMUS(file.c_str());
        if (decoded.music) decoded.length = std::max(0.0, Mix_MusicDuration(decoded.music));
      } else {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        decoded.chunk = DecodeChunk(rw);
      }
      if (!decoded.chunk && !decoded.music) decoded.error = Mix_GetError();
    });
    return decoded;
  });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& assetPath) {
  // Clips stay for the whole run: the games' sound sets are small.
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  const std::filesystem::path file = Files::AssetsPath() / assetPath;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    Log::Error("cannot load sound " + file.string() + ": no such file");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->Name(assetPath);
  clip->file_ = file;
  // A file this big is music: played alone and long, it streams rather than filling memory.
  constexpr std::uintmax_t kStreamAbove = 512 * 1024;
  clip->streamed_ = bytes > kStreamAbove;
  cache[assetPath] = clip;
  return clip;
}

}  // namespace platform
