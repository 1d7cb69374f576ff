#pragma once
// Where sounds go: the sound card in a window, a silent device that still reports every
// start headless.
#include <string_view>

namespace platform {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Called on every sound start, so runs without speakers can be checked.
  virtual void SoundStarted(std::string_view clipName) = 0;
  // The global listener pause: every source falls silent, none forgets its place.
  virtual void SetPaused(bool paused) = 0;
};

class SilentAudioDevice : public AudioDevice {
 public:
  void SoundStarted(std::string_view clipName) override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace platform
