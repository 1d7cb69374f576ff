#pragma once
// A sound player on a scene object. Its state runs on game time (unscaled, as sound does),
// so isPlaying answers the same in a window and headless.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  float volume() const { return volume_; }
  void volume(float v);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever this source plays, without taking its place.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  bool isPlaying() const { return playing_ && !paused_; }
  double time() const { return position_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(ClassBuilder<AudioSource>& c);

 private:
  float volume_ = 1;
  bool playing_ = false, paused_ = false;
  double position_ = 0;
  int voice_ = -1;
};

// The one listener: pausing it silences every source until resumed.
struct AudioListener {
  static bool pause();
  static void pause(bool paused);
};

}  // namespace platform
