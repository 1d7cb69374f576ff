#pragma once
// The app-wide sound and vibration switches, and the Quorbit and home sound cues. Each cue
// plays its source only when the source is set and sound is on.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Quorbit {

class AudioController : public platform::Component {
 public:
  // Set when the component is created; nullptr before the start scene loads.
  static AudioController* Inst();

  platform::Ref<platform::AudioSource> m_BackgroundAudio, m_ButtonAudio, m_StrikeAudio_1, m_StrikeAudio_2,
      m_StrikeAudio_3, m_CrackAudio_1, m_CrackAudio_2, m_CrackAudio_3, m_WinAudio, m_FailAudio, m_End_Audio,
      m_NewBest_Audio, m_Grade_Audio, m_Perfect_Audio, m_Score_Audio, m_Down_floor_Audio;
  // Spawned copies of the crack sound, so quick cracks overlap.
  std::vector<platform::Ref<platform::AudioSource>> m_CrackAudioList_1;
  bool mIsAudioOn = true;
  bool mIsShakeOn = true;

  bool IsAudioOn() const { return mIsAudioOn; }
  void IsAudioOn(bool on) { mIsAudioOn = on; }
  bool IsShakeOn() const { return mIsShakeOn; }
  void IsShakeOn(bool on) { mIsShakeOn = on; }

  void PlayBackgroundAudio();
  void PauseBackgroundAudio();
  void StopBackgroundAudio();
  void PlayButtonAudio();
  void PlayStrikeAudio_1();
  void PlayStrikeAudio_2();
  void PlayStrikeAudio_3();
  void PlayCrackAudio_1();
  void PlayCrackAudio_2();
  void PlayCrackAudio_3();
  void PlayWinAudio();
  void PlayFailAudio();
  void PlayEndAudio();
  void PlayNewBestAudio();
  void PlayGradeAudio();
  void PlayPerfect_Audio();
  void PlayScore_Audio();
  void PlayDown_floor_Audio();
  // Has every cue's sound decoded off the main thread now, so no first play waits for it.
  void PrefetchSounds();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<AudioController>& c);

 private:
  void Play(const platform::Ref<platform::AudioSource>& source);
};

}  // namespace Quorbit
