#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace platform {

namespace {
enum class MixerState { Closed, Silent, Audible };
MixerState gMixer = MixerState::Closed;
constexpr int kChannels = 32;

int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool EnsureMixerOpen(bool audible, std::string* error) {
  if (gMixer == MixerState::Audible || (gMixer == MixerState::Silent && !audible)) return true;
  if (gMixer == MixerState::Silent) {  // upgrading: reopen on the real driver
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixer = MixerState::Closed;
  }
  if (!audible) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  gMixer = audible ? MixerState::Audible : MixerState::Silent;
  return true;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
  if (!EnsureMixerOpen(true, error)) return nullptr;
  return std::make_unique<MixerAudioDevice>();
}

int MixerAudioDevice::Start(const AudioClip& clip, float volume, bool loop) {
  if (clip.streamed()) {
    if (!clip.music() || Mix_PlayMusic(clip.music(), loop ? -1 : 0) != 0) return -1;
    Mix_VolumeMusic(ToMixVolume(volume));
    return musicVoice_ = nextVoice_++;
  }
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;
  Mix_Volume(channel, ToMixVolume(volume));
  owner_[channel] = nextVoice_++;
  return owner_[channel];
}

int MixerAudioDevice::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (int c = 0; c < kChannels; ++c)
    if (owner_[c] == voice) return c;
  return -1;
}

void MixerAudioDevice::Stop(int voice) {
  if (voice > 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
  }
  if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void MixerAudioDevice::SetVoicePaused(int voice, bool paused) {
  if (voice > 0 && voice == musicVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  const int c = ChannelOf(voice);
  if (c < 0) return;
  if (paused) Mix_Pause(c);
  else Mix_Resume(c);
}

void MixerAudioDevice::SetVoiceVolume(int voice, float volume) {
  if (voice > 0 && voice == musicVoice_) Mix_VolumeMusic(ToMixVolume(volume));
  if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, ToMixVolume(volume));
}

void MixerAudioDevice::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace platform
