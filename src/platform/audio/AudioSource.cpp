/*
 * Keeps each source's play state on the unscaled clock and hands the sound to the engine's audio
 * device, which returns a voice id for later calls. Play reports the start and asks for a voice;
 * Update then moves position_ on and ends or wraps it, even when the device gave -1. The
 * listener's pause flag is shared by the sources and stops their clocks too.
 */
#include "platform/audio/AudioSource.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/driver/Trace.h"

namespace platform {

namespace {
bool gListenerPaused = false;
AudioDevice& Device() { return Engine::Current().audio(); }
void ReportStart(const AudioClip& clip) { Trace::RecordStrings("sound", {{"clip", clip.name()}}); }
}  // namespace

bool AudioListener::pause() { return gListenerPaused; }
void AudioListener::pause(bool paused) {
  gListenerPaused = paused;
  Device().SetPaused(paused);
}

void AudioSource::Reflect(ClassBuilder<AudioSource>& c) {
  c.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume_)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute);
}

void AudioSource::volume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  Device().SetVoiceVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Device().Stop(voice_);
  voice_ = -1;
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  ReportStart(*clip);
  voice_ = Device().Start(*clip, mute ? 0 : volume_, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  ReportStart(*oneShot);
  // The voice id is not kept, so Stop, Pause and later volume changes do not reach this sound.
  Device().Start(*oneShot, mute ? 0 : volume_ * volumeScale, false);
}

void AudioSource::Stop() {
  Device().Stop(voice_);
  voice_ = -1;
  playing_ = paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (!playing_) return;
  paused_ = true;
  Device().SetVoicePaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Device().SetVoicePaused(voice_, false);
}

void AudioSource::Update() {
  if (!playing_ || paused_ || gListenerPaused || !clip) return;
  position_ += Time::unscaledDeltaTime();
  // position_ has already moved on, so time spent opening the device still counts.
  if (!Device().Ready()) return;  // the clip's length needs the open mixer
  if (position_ < clip->length()) return;
  // Whole lengths are subtracted: 4.5 seconds into a 2 second clip becomes 0.5. A length of 0 must
  // not get here, as the loop would never end.
  if (loop && clip->length() > 0) {
    while (position_ >= clip->length()) position_ -= clip->length();
  } else {
    playing_ = false;
    position_ = 0;
    voice_ = -1;
  }
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
