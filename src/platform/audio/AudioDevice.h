#pragma once
// Where sounds go: SDL_mixer on the sound card in a window; a silent device headless that
// decodes clips (so their lengths are known) and plays nothing. Every sound start is
// reported in the trace either way, by the source that starts it.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
  // Whether the device is done opening: sounds are heard, or it is known there is no card.
  // A sound's length is asked for only then, since decoding needs the open mixer.
  virtual bool Ready() { return true; }
};

// Opens SDL_mixer once per process so clips can be decoded; on the "dummy" driver when
// nothing is to be heard. False (and a logged reason) when even that fails. Safe on any
// thread: a call waits while another thread opens the mixer.
bool EnsureMixerOpen(bool audible, std::string* error = nullptr);

// Runs `decode` while the mixer is open and stays open (nothing reopens it meanwhile), for
// decoding off the main thread; false, without running it, when the mixer is not open yet.
bool WithOpenMixer(const std::function<void()>& decode);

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
  using Opener = std::function<bool(std::string* error)>;
  // Opens the sound card on a thread of its own (video must be up already): with no card,
  // SDL can take a tenth of a second to find none. A page opens its sound at once instead. Until then music and looping sounds wait
  // and start once it is open; short sounds are dropped, since late they would be wrong.
  // With no card `failed` hears why, on the main thread, and the device stays silent.
  static std::unique_ptr<MixerAudioDevice> OpenInBackground(std::function<void(const std::string&)> failed,
                                                            Opener open = OpenSoundCard);
  static bool OpenSoundCard(std::string* error) { return EnsureMixerOpen(true, error); }
  ~MixerAudioDevice() override;  // waits for the opening thread

  int Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVoicePaused(int voice, bool paused) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetPaused(bool paused) override;
  // Takes up the opening's outcome on the main thread: starts what waited, or reports.
  bool Ready() override;
  // How long the opening took, on its own thread (once Ready).
  double openingSeconds() const { return openingSeconds_; }

 private:
  enum class Opening { Busy, Open, Failed };
  struct Waiting {
    int voice;
    std::weak_ptr<const AudioClip> clip;
    float volume;
    bool loop, paused;
  };
  MixerAudioDevice() = default;
  bool Heard();  // open and taken up; false while opening or with no card
  Waiting* WaitingVoice(int voice);
  int StartAs(int voice, const AudioClip& clip, float volume, bool loop);
  int ChannelOf(int voice) const;

  std::thread opener_;
  std::atomic<Opening> opening_{Opening::Busy};
  std::string why_;  // written by the opener before it reports Failed
  double openingSeconds_ = 0;  // likewise
  std::function<void(const std::string&)> failed_;
  bool settled_ = false;
  std::vector<Waiting> waiting_;
  bool allPaused_ = false;
  // Channels are reused once a sound ends; a voice id stays tied to the sound it started.
  int owner_[32] = {};
  int musicVoice_ = 0;  // the streamed clip's voice while it plays
  int nextVoice_ = 1;
};

}  // namespace platform
