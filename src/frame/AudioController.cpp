/*
 * Plays the sound cues through one component that registers itself as the current instance in
 * Awake. Apart from the first crack sound, the cues pass through Play, which tests the source and
 * mIsAudioOn at that moment; switching sound off therefore holds back new sounds, and music
 * already playing needs PauseBackgroundAudio or StopBackgroundAudio. The first crack sound plays
 * on a spawned copy each time, which Update destroys once it has finished.
 */
#include "frame/AudioController.h"

#include "data/GameData.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "quorbit/GameMgr.h"

namespace Quorbit {

namespace {
AudioController* gInst = nullptr;
}

AudioController* AudioController::Inst() { return gInst; }

void AudioController::Reflect(platform::ClassBuilder<AudioController>& c) {
  // m_CrackAudioList_1 is left out: it holds only copies spawned while running.
  c.Field("m_BackgroundAudio", &AudioController::m_BackgroundAudio)
      .Field("m_ButtonAudio", &AudioController::m_ButtonAudio)
      .Field("m_StrikeAudio_1", &AudioController::m_StrikeAudio_1)
      .Field("m_StrikeAudio_2", &AudioController::m_StrikeAudio_2)
      .Field("m_StrikeAudio_3", &AudioController::m_StrikeAudio_3)
      .Field("m_CrackAudio_1", &AudioController::m_CrackAudio_1)
      .Field("m_CrackAudio_2", &AudioController::m_CrackAudio_2)
      .Field("m_CrackAudio_3", &AudioController::m_CrackAudio_3)
      .Field("m_WinAudio", &AudioController::m_WinAudio)
      .Field("m_FailAudio", &AudioController::m_FailAudio)
      .Field("m_End_Audio", &AudioController::m_End_Audio)
      .Field("m_NewBest_Audio", &AudioController::m_NewBest_Audio)
      .Field("m_Grade_Audio", &AudioController::m_Grade_Audio)
      .Field("m_Perfect_Audio", &AudioController::m_Perfect_Audio)
      .Field("m_Score_Audio", &AudioController::m_Score_Audio)
      .Field("m_Down_floor_Audio", &AudioController::m_Down_floor_Audio)
      .Field("mIsAudioOn", &AudioController::mIsAudioOn)
      .Field("mIsShakeOn", &AudioController::mIsShakeOn)
      .Method("PlayButtonAudio", &AudioController::PlayButtonAudio);
}

void AudioController::Awake() {
  gInst = this;
  // Music starts only when both SoundOn and mIsAudioOn, which Play tests, are true.
  if (GameData::Inst().SoundOn) PlayBackgroundAudio();
}

// Unset cues and sources without a clip are passed over.
void AudioController::PrefetchSounds() {
  // In about the order a game first plays them, the end's sounds last (the music streams, so
  // it is only opened).
  for (const auto* source : {&m_BackgroundAudio, &m_ButtonAudio, &m_StrikeAudio_1, &m_StrikeAudio_2, &m_StrikeAudio_3,
                             &m_CrackAudio_1, &m_CrackAudio_2, &m_CrackAudio_3, &m_Down_floor_Audio, &m_Perfect_Audio,
                             &m_Grade_Audio, &m_Score_Audio, &m_WinAudio, &m_FailAudio, &m_End_Audio, &m_NewBest_Audio})
    if (const platform::AudioSource* s = source->Get(); s && s->clip) s->clip->Prefetch();
}

void AudioController::OnDestroy() {
  // Another controller may have taken gInst in its Awake before this one goes, and its pointer
  // must stay.
  if (gInst == this) gInst = nullptr;
}

void AudioController::Play(const platform::Ref<platform::AudioSource>& source) {
  if (auto* s = source.Get(); s && mIsAudioOn) s->Play();
}

void AudioController::PlayBackgroundAudio() { Play(m_BackgroundAudio); }
void AudioController::PauseBackgroundAudio() {
  // There is no test of mIsAudioOn, so the music can be halted after sound has been switched off.
  if (auto* s = m_BackgroundAudio.Get()) s->Pause();
}
void AudioController::StopBackgroundAudio() {
  if (auto* s = m_BackgroundAudio.Get()) s->Stop();
}
void AudioController::PlayButtonAudio() { Play(m_ButtonAudio); }
void AudioController::PlayStrikeAudio_1() { Play(m_StrikeAudio_1); }
void AudioController::PlayStrikeAudio_2() { Play(m_StrikeAudio_2); }
void AudioController::PlayStrikeAudio_3() { Play(m_StrikeAudio_3); }
void AudioController::PlayCrackAudio_2() { Play(m_CrackAudio_2); }
void AudioController::PlayCrackAudio_3() { Play(m_CrackAudio_3); }
void AudioController::PlayWinAudio() { Play(m_WinAudio); }
void AudioController::PlayFailAudio() { Play(m_FailAudio); }
void AudioController::PlayEndAudio() { Play(m_End_Audio); }
void AudioController::PlayNewBestAudio() { Play(m_NewBest_Audio); }
void AudioController::PlayPerfect_Audio() { Play(m_Perfect_Audio); }
void AudioController::PlayScore_Audio() { Play(m_Score_Audio); }
void AudioController::PlayDown_floor_Audio() { Play(m_Down_floor_Audio); }

// With no GameMgr the cue can play; with one it plays only while GameStart is false.
void AudioController::PlayGradeAudio() {
  // Only between games: outside the Quorbit scene none runs.
  if (GameMgr* mgr = GameMgr::Inst(); mgr && mgr->GameStart) return;
  Play(m_Grade_Audio);
}

void AudioController::PlayCrackAudio_1() {
  platform::AudioSource* original = m_CrackAudio_1.Get();
  // Play's two tests are made here before copying, so that no object is spawned while sound is
  // off.
  if (!original || !mIsAudioOn) return;
  platform::GameObject* copy = gameObject()->world().Instantiate(*original->gameObject(), original->transform()->parent());
  auto* source = copy ? copy->GetComponent<platform::AudioSource>() : nullptr;
  if (!source) {
    // A copy without its source would never finish and never be cleared: drop it.
    if (copy) gameObject()->world().Destroy(copy);
    platform::Log::Error("the crack sound's copy has no AudioSource");
    return;
  }
  // Started before it is listed, since Update takes a listed copy that is not playing as finished.
  source->Play();
  m_CrackAudioList_1.emplace_back(source);
}

void AudioController::Update() {
  // Finished crack copies go within a frame of ending.
  std::erase_if(m_CrackAudioList_1, [this](const platform::Ref<platform::AudioSource>& s) {
    // An empty reference has no object left to destroy, so only the entry goes.
    if (!s) return true;
    if (s->isPlaying()) return false;
    // Destroying only the AudioSource would leave the rest of the copied object in the world.
    gameObject()->world().Destroy(s->gameObject());
    return true;
  });
}

}  // namespace Quorbit
