#pragma once
// The knife game's short sounds, by id, on a small pool of reusable sources so several can
// overlap; silent while the app's sound is off. One per knife scene: `Instance()` is the
// one created last, and reads as none once it is destroyed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Knife {

class AudioManager : public platform::Component {
 public:
  static AudioManager* Instance();
  // Plays on the scene's manager when there is one (the knife game's code runs without it
  // in tests of its flow).
  static void PlaySoundIfAny(int id);

  void PlaySound(int id);
  void PlayMusic(int id, bool loop);
  void StopMusic();
  void ChangeMusicVolume(float) {}
  void ChangeSoundVolume(float) {}
  std::shared_ptr<platform::AudioClip> GetAudioClip(int id);

  size_t idleSources() const { return unused_SoundAudioSourceList.size(); }
  size_t playingSources() const { return used_SoundAudioSourceList.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<AudioManager>& c);

  float musicVolume = 1;
  float soundVolume = 1;
  int poolCount = 5;

 private:
  platform::AudioSource* AddAudioSource();
  platform::AudioSource* UnusedToUsed();
  void UsedToUnused(platform::AudioSource* source);

  std::map<int, std::string> audioPathDict;
  platform::Ref<platform::AudioSource> musicAudioSource;
  std::vector<platform::Ref<platform::AudioSource>> unused_SoundAudioSourceList, used_SoundAudioSourceList;
  std::map<int, std::shared_ptr<platform::AudioClip>> audioClipDict;
};

}  // namespace Knife
