/*
 * Plays clips through SDL_mixer and opens that mixer, whose process-wide state sits in gMixer
 * under gMixerMutex. OpenInBackground starts a thread that opens it and publishes the outcome in
 * opening_; the device's calls poll that through Ready, which takes the outcome up once. Until
 * then Start queues lasting sounds under the voice ids they will keep, and Stop, pause and volume
 * calls edit that queue. Afterwards a voice id leads either to the one music stream or to a
 * channel through owner_.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/host/Host.h"

namespace platform {

namespace {
enum class MixerState { Closed, Silent, Audible };
MixerState gMixer = MixerState::Closed;
std::mutex gMixerMutex;  // the window's device opens the mixer on a thread of its own
constexpr int kChannels = 32;

int ToMixVolume(float volume) {
  // Maps 0 to 1 onto the mixer's 0 to 128: 0.25 gives 32, while 1.7 is clamped to 1 and gives 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool EnsureMixerOpen(bool audible, std::string* error) {
  std::lock_guard lock(gMixerMutex);
  // An audible mixer also serves a silent request, so an open card is not downgraded.
  if (gMixer == MixerState::Audible || (gMixer == MixerState::Silent && !audible)) return true;
  if (gMixer == MixerState::Silent) {  // upgrading: reopen on the real driver
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Recorded before the new opening is tried, so that after a failure WithOpenMixer refuses to
    // decode.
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

bool WithOpenMixer(const std::function<void()>& decode) {
  std::lock_guard lock(gMixerMutex);
  if (gMixer == MixerState::Closed) return false;
  decode();
  return true;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::OpenInBackground(std::function<void(const std::string&)> failed,
                                                                     Opener open) {
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  device->failed_ = std::move(failed);
  // The thread writes through a bare pointer, which stays good because the destructor joins the
  // thread.
  auto opening = [d = device.get(), open = std::move(open)] {
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    // A browser's sound lives on its main thread: the host hands the work over there.
    const bool opened = host::OnMainThread([&] { return open(&why); });
    d->openingSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!opened) d->why_ = why.empty() ? "no sound card" : why;
    // Stored last: the release pairs with the acquire in Ready, which makes why_ and
    // openingSeconds_ visible there.
    d->opening_.store(opened ? Opening::Open : Opening::Failed, std::memory_order_release);
  };
  device->opener_ = std::thread(std::move(opening));
  return device;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (opener_.joinable()) opener_.join();
}

bool MixerAudioDevice::Ready() {
  if (settled_) return true;
  const Opening outcome = opening_.load(std::memory_order_acquire);
  if (outcome == Opening::Busy) return false;
  if (opener_.joinable()) opener_.join();
  // Set before the waiting sounds start, because SetVoicePaused and SetPaused below come back here
  // through Heard.
  settled_ = true;
  std::vector<Waiting> waiting;
  waiting.swap(waiting_);
  if (outcome == Opening::Failed) {
    if (failed_) failed_(why_);
    return true;
  }
  for (const Waiting& w : waiting)
    if (auto clip = w.clip.lock(); clip && StartAs(w.voice, *clip, w.volume, w.loop) > 0 && w.paused)
      SetVoicePaused(w.voice, true);
  // The listener pause may have come while sounds were still waiting, so it is applied after they
  // start.
  if (allPaused_) SetPaused(true);
  return true;
}

bool MixerAudioDevice::Heard() { return Ready() && opening_.load(std::memory_order_relaxed) == Opening::Open; }

MixerAudioDevice::Waiting* MixerAudioDevice::WaitingVoice(int voice) {
  auto it = std::find_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; });
  return it == waiting_.end() ? nullptr : &*it;
}

int MixerAudioDevice::Start(const AudioClip& clip, float volume, bool loop) {
  if (!Ready()) {
    if (!loop && !clip.streamed()) return -1;
    // The weak pointer lets Ready skip a clip that was released in the meantime.
    waiting_.push_back({nextVoice_, clip.weak_from_this(), volume, loop, false});
    return nextVoice_++;
  }
  return Heard() ? StartAs(nextVoice_++, clip, volume, loop) : -1;
}

int MixerAudioDevice::StartAs(int voice, const AudioClip& clip, float volume, bool loop) {
  if (clip.streamed()) {
    if (!clip.music() || Mix_PlayMusic(clip.music(), loop ? -1 : 0) != 0) return -1;
    Mix_VolumeMusic(ToMixVolume(volume));
    return musicVoice_ = voice;
  }
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // The upper bound also keeps the index inside owner_.
  if (channel < 0 || channel >= kChannels) return -1;
  Mix_Volume(channel, ToMixVolume(volume));
  // Unties the channel's earlier voice: if voice 5 ended on channel 3 and voice 9 starts there,
  // ChannelOf(5) gives -1 and a late Stop(5) leaves voice 9 alone.
  owner_[channel] = voice;
  return voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
  // owner_ holds 0 for channels not used yet, so voice 0 must not be looked up.
  if (voice <= 0) return -1;
  for (int c = 0; c < kChannels; ++c)
    if (owner_[c] == voice) return c;
  return -1;
}

void MixerAudioDevice::Stop(int voice) {
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
  if (!Heard()) return;
  if (voice > 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
  }
  if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void MixerAudioDevice::SetVoicePaused(int voice, bool paused) {
  // Changed before Heard is asked, since that call may itself start the waiting sounds with these
  // values.
  if (Waiting* w = WaitingVoice(voice)) w->paused = paused;
  if (!Heard()) return;
  if (voice > 0 && voice == musicVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  const int c = ChannelOf(voice);
  if (c < 0) return;
  if (paused) Mix_Pause(c);
  else Mix_Resume(c);
}

void MixerAudioDevice::SetVoiceVolume(int voice, float volume) {
  if (Waiting* w = WaitingVoice(voice)) w->volume = volume;
  if (!Heard()) return;
  if (voice > 0 && voice == musicVoice_) Mix_VolumeMusic(ToMixVolume(volume));
  if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, ToMixVolume(volume));
}

void MixerAudioDevice::SetPaused(bool paused) {
  allPaused_ = paused;
  if (!Heard()) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace platform
