/*
 * Plays the knife game's sounds by id, loading each clip on first use and keeping it. Sound
 * sources move between an idle and a playing list: PlaySound takes an idle one or adds one, and
 * Update hands it back once it stops. Music has a source of its own, outside both lists. The
 * newest manager registers itself in Awake, and that also points the KnifeStopMusic hook at it.
 */
#include "knife/AudioManager.h"

#include <algorithm>

#include "frame/AudioController.h"
#include "frame/FactoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "services/ScreenRoutes.h"

namespace Knife {

namespace {
platform::Ref<AudioManager> gInstance;

// No audio controller counts as sound off.
bool SoundOn() {
  Quorbit::AudioController* audio = Quorbit::AudioController::Inst();
  return audio && audio->IsAudioOn();
}
}  // namespace

void AudioManager::Reflect(platform::ClassBuilder<AudioManager>& c) {
  c.Field("musicVolume", &AudioManager::musicVolume)
      .Field("soundVolume", &AudioManager::soundVolume)
      .Field("poolCount", &AudioManager::poolCount);
}

AudioManager* AudioManager::Instance() { return gInstance.Get(); }

void AudioManager::PlaySoundIfAny(int id) {
  if (AudioManager* sounds = Instance()) sounds->PlaySound(id);
}

void AudioManager::Awake() {
  gInstance = this;
  audioPathDict = {{1, "knife-baokai"},        {2, "knife-baozha"},        {3, "knife-hit-knife"},
                   {4, "knife_1"},             {5, "knife_2"},             {6, "knife_3"},
                   {7, "knife_hit_1"},         {8, "knife_hit_2"},         {9, "knife_hit_3"},
                   {10, "knife_shuiguohit_1"}, {11, "knife_shuiguohit_2"}, {12, "knife_shuiguohit_3"},
                   {13, "knife_fruit_boss1"},  {14, "knife_fruit_boss2"},  {15, "knife_boss_in"}};
  musicAudioSource = gameObject()->AddComponent<platform::AudioSource>();
  // Looks the manager up when called instead of capturing this, so the hook never holds a pointer
  // to a destroyed manager.
  TolvaneGame::Tools::Shop::ScreenRoutes::Inst().KnifeStopMusic = [] {
    if (AudioManager* sounds = Instance()) sounds->StopMusic();
  };
}

void AudioManager::OnDestroy() {
  // A manager that has already been replaced leaves the newer one's registration and hook alone.
  if (gInstance.Get() == this || !gInstance) {
    gInstance = nullptr;
    TolvaneGame::Tools::Shop::ScreenRoutes::Inst().KnifeStopMusic = nullptr;
  }
}

std::shared_ptr<platform::AudioClip> AudioManager::GetAudioClip(int id) {
  if (auto it = audioClipDict.find(id); it != audioClipDict.end()) return it->second;
  auto name = audioPathDict.find(id);
  if (name == audioPathDict.end()) return nullptr;
  auto clip = Quorbit::FactoryManager::assetFactory().LoadKnifeAudio(name->second);
  // Only successful loads are kept, so a clip that failed is tried again at the next request.
  if (clip) audioClipDict[id] = clip;
  return clip;
}

platform::AudioSource* AudioManager::AddAudioSource() {
  auto* source = gameObject()->AddComponent<platform::AudioSource>();
  // The volume is read when the source is made; a later change of soundVolume reaches only sources
  // added after it.
  source->volume(soundVolume);
  source->loop = false;
  unused_SoundAudioSourceList.emplace_back(source);
  return source;
}

platform::AudioSource* AudioManager::UnusedToUsed() {
  // The idle list must not be empty here; PlaySound makes sure of that.
  platform::Ref<platform::AudioSource> source = unused_SoundAudioSourceList.front();
  unused_SoundAudioSourceList.erase(unused_SoundAudioSourceList.begin());
  used_SoundAudioSourceList.push_back(source);
  return source.Get();
}

void AudioManager::UsedToUnused(platform::AudioSource* source) {
  std::erase_if(used_SoundAudioSourceList, [&](const auto& s) { return s.Get() == source; });
  // poolCount limits idle sources, not playing ones. With the default 5, seven overlapping sounds
  // get seven sources; as they end, five are kept and two destroyed.
  if (static_cast<int>(unused_SoundAudioSourceList.size()) < poolCount) unused_SoundAudioSourceList.emplace_back(source);
  else gameObject()->world().Destroy(source);
}

void AudioManager::PlaySound(int id) {
  if (!SoundOn()) return;
  // Drops sources destroyed elsewhere, since the front entry is used below without a null check.
  std::erase_if(unused_SoundAudioSourceList, [](const auto& s) { return !s; });
  if (unused_SoundAudioSourceList.empty()) AddAudioSource();
  platform::AudioSource* source = UnusedToUsed();
  source->clip = GetAudioClip(id);
  source->Play();
}

// The end of each sound is checked once a frame, as a waiting routine would.
void AudioManager::Update() {
  // Gathered first because UsedToUnused erases from the list being walked.
  std::vector<platform::AudioSource*> ended;
  for (const auto& s : used_SoundAudioSourceList)
    if (!s || !s->isPlaying()) ended.push_back(s.Get());
  for (platform::AudioSource* source : ended) {
    // A destroyed source cannot be reused, so its entry is just removed; the first such pass
    // clears them all.
    if (source) UsedToUnused(source);
    else std::erase_if(used_SoundAudioSourceList, [](const auto& s) { return !s; });
  }
}

void AudioManager::PlayMusic(int id, bool loop) {
  if (!SoundOn() || !musicAudioSource) return;
  platform::AudioSource& music = *musicAudioSource;
  // The callbacks hold a Ref, not the reference above, because the source may be destroyed during
  // the half-second fade.
  platform::Ref<platform::AudioSource> handle = musicAudioSource;
  platform::Sequence& fade = platform::Sequence::Create();
  fade.Append(platform::Tween::To<float>([handle] { return handle ? handle->volume() : 0.0f; },
                                         [handle](float v) { if (handle) handle->volume(v); }, 0.0f, 0.5))
      .AppendCallback([this, handle, id, loop] {
        // Runs after the old music has faded to 0, so the clip changes in silence and the volume
        // must be set back before playing.
        if (!handle) return;
        handle->clip = GetAudioClip(id);
        handle->loop = loop;
        handle->volume(musicVolume);
        handle->Play();
      })
      .SetLink(*music.gameObject());
}

void AudioManager::StopMusic() {
  if (platform::AudioSource* music = musicAudioSource.Get(); music && music->isActiveAndEnabled() && music->isPlaying())
    music->Stop();
}

}  // namespace Knife
