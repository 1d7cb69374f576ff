#pragma once
// Where sounds go: SDL_mixer on the sound card in a window; a silent device headless that
// decodes clips (so their lengths are known) and plays nothing. Every sound start is
// reported in the trace either way, by the source that starts it.
#include <memory>
#include <string>

namespace platform {

class AudioClip;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // A voice id, or -1 when nothing could play (silent device, no free channel).
  virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVoicePaused(int voice, bool paused) = 0;
  virtual void SetVoiceVolume(int voice, float volume) = 0;
  // The global listener pause: every voice falls silent, none forgets its place.
  virtual void SetPaused(bool paused) = 0;
};

// Opens SDL_mixer once per process so clips can be decoded; on the "dummy" driver when
// nothing is to be heard. False (and a logged reason) when even that fails.
bool EnsureMixerOpen(bool audible, std::string* error = nullptr);

class SilentAudioDevice : public AudioDevice {
 public:
  int Start(const AudioClip&, float, bool) override { return -1; }
  void Stop(int) override {}
  void SetVoicePaused(int, bool) override {}
  void SetVoiceVolume(int, float) override {}
  void SetPaused(bool) override {}
};

class MixerAudioDevice : public AudioDevice {
 public:
  // Opens the sound card; nullptr with the reason when there is none.
  static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
  int Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVoicePaused(int voice, bool paused) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetPaused(bool paused) override;

 private:
  int ChannelOf(int voice) const;
  // Channels are reused once a sound ends; a voice id stays tied to the sound it started.
  int owner_[32] = {};
  int musicVoice_ = 0;  // the streamed clip's voice while it plays
  int nextVoice_ = 1;
};

}  // namespace platform
