#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string assetPath) {
  std::string why;
  if (!EnsureMixerOpen(false, &why)) {
    Log::Error("cannot decode sound " + file.string() + ": no audio decoder (" + why + ")");
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    Log::Error("cannot load sound " + file.string() + ": " + Mix_GetError());
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = file.stem().string();
  clip->assetPath_ = std::move(assetPath);
  clip->chunk_ = chunk;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frequency > 0 && bytesPerFrame > 0) clip->length_ = double(chunk->alen) / bytesPerFrame / frequency;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& assetPath) {
  // Clips stay decoded for the whole run: the games' sound sets are small.
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  auto clip = FromFile(Files::AssetsPath() / assetPath, assetPath);
  if (clip) cache[assetPath] = clip;
  return clip;
}

}  // namespace platform
