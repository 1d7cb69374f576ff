#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <future>
#include <thread>

#include "../core/EngineFixture.h"
#include "../support/Wav.h"
#include "platform/audio/AudioSource.h"
#include "platform/driver/Trace.h"
#include "platform/files/Files.h"

#include <SDL_mixer.h>

#include <cstdlib>  // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace platform;
using testing_support::EngineTest;

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() {
    testing_support::WriteSilentWav(dir_ / "blip.wav", 0.25);
    clip = AudioClip::FromFile(dir_ / "blip.wav", "Sounds/blip.wav");
    source = world().CreateObject("Speaker")->AddComponent<AudioSource>();
    source->clip = clip;
  }
  std::shared_ptr<AudioClip> clip;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipsKnowTheirNameAndLength) {
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "blip");
  EXPECT_NEAR(clip->length(), 0.25, 0.001);
  EXPECT_EQ(AudioClip::FromFile(dir_ / "missing.wav", "x"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot load sound"));
}

TEST_F(AudioSourceTest, PlayingRunsOnGameTimeUntilTheClipEnds) {
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Frames(12);  // 0.2 s
  EXPECT_TRUE(source->isPlaying());
  Frames(4);  // 0.267 s
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  Frames(60);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PausesHoldThePlaceOfTheSourceAndOfTheListener) {
  source->Play();
  Frames(6);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Frames(30);
  source->UnPause();
  EXPECT_NEAR(source->time(), 0.1, 1e-6);

  AudioListener::pause(true);
  Frames(30);
  EXPECT_NEAR(source->time(), 0.1, 1e-6);
  AudioListener::pause(false);
  Frames(6);
  EXPECT_NEAR(source->time(), 0.2, 1e-6);
}

TEST_F(AudioSourceTest, EverySoundStartIsTraced) {
  TraceWriter trace;
  ASSERT_TRUE(trace.Open(dir_ / "trace.jsonl", nullptr));
  Trace::Install(&trace);
  source->Play();
  source->PlayOneShot(clip);
  source->clip = nullptr;
  source->Play();  // nothing to play, nothing to report
  Trace::Install(nullptr);
  trace.Flush();
  std::ifstream in(dir_ / "trace.jsonl");
  std::string line;
  int sounds = 0;
  while (std::getline(in, line)) {
    EXPECT_NE(line.find("\"kind\":\"sound\",\"clip\":\"blip\""), std::string::npos) << line;
    ++sounds;
  }
  EXPECT_EQ(sounds, 2);
}

TEST_F(AudioSourceTest, AssetClipsOpenOnFirstUseAndMusicStreams) {
  Files::SetAssetsPath(dir_);
  testing_support::WriteSilentWav(dir_ / "tick.wav", 0.25);
  testing_support::WriteSilentWav(dir_ / "tune.wav", 15);
  std::ofstream(dir_ / "broken.wav") << "not a sound";

  EXPECT_EQ(AudioClip::Load("gone.wav"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot load sound"));

  const auto tick = AudioClip::Load("tick.wav"), tune = AudioClip::Load("tune.wav");
  ASSERT_TRUE(tick && tune);
  EXPECT_FALSE(tick->streamed());
  EXPECT_NEAR(tick->length(), 0.25, 0.001);
  EXPECT_TRUE(tick->chunk());
  EXPECT_TRUE(tune->streamed());
  EXPECT_NEAR(tune->length(), 15, 0.001);
  EXPECT_TRUE(tune->music());
  EXPECT_FALSE(tune->chunk());

  // A file that is no sound is found out when first played: logged, and it plays nothing.
  const auto broken = AudioClip::Load("broken.wav");
  ASSERT_TRUE(broken);
  source->clip = broken;
  source->Play();
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(broken->chunk());

  // On the sound card (SDL's dummy driver here) the music streams, and stops when told.
  std::string why;
  auto device = MixerAudioDevice::OpenInBackground([&](const std::string& failure) { why = failure; });
  while (!device->Ready()) std::this_thread::yield();
  ASSERT_EQ(why, "");
  const int voice = device->Start(*tune, 1, true);
  EXPECT_GT(voice, 0);
  EXPECT_TRUE(Mix_PlayingMusic());
  device->Stop(voice);
  EXPECT_FALSE(Mix_PlayingMusic());
}

// Decoded ahead on a thread of their own, a clip, music and a broken file are at first use
// what they would have been; the broken one is reported then, on the main thread, and the
// thread itself writes nothing to the log.
TEST_F(AudioSourceTest, PrefetchedClipsAreTheSameAtFirstUse) {
  Files::SetAssetsPath(dir_);
  testing_support::WriteSilentWav(dir_ / "ahead.wav", 0.25);
  testing_support::WriteSilentWav(dir_ / "ahead_tune.wav", 15);
  std::ofstream(dir_ / "ahead_broken.wav") << "not a sound";
  const auto clip = AudioClip::Load("ahead.wav"), tune = AudioClip::Load("ahead_tune.wav"),
             broken = AudioClip::Load("ahead_broken.wav");
  ASSERT_TRUE(clip && tune && broken);
  for (const auto& c : {clip, tune, broken}) c->Prefetch();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "cannot load sound"));

  EXPECT_NEAR(clip->length(), 0.25, 0.001);
  EXPECT_TRUE(clip->chunk());
  EXPECT_NEAR(tune->length(), 15, 0.001);
  EXPECT_TRUE(tune->music());
  EXPECT_FALSE(broken->chunk());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot load sound"));
  clip->Prefetch();  // done already: nothing more happens
  EXPECT_TRUE(clip->chunk());
}

#if defined(__GLIBC__)
// A 22 kHz mono sound converted for the 44 kHz stereo mixer keeps only its converted sound,
// however it was decoded: SDL_mixer's conversion buffer is several times larger.
TEST_F(AudioSourceTest, ADecodedClipHoldsItsSoundAndNoMore) {
  Files::SetAssetsPath(dir_);
  testing_support::WriteSilentWav(dir_ / "fitted.wav", 1);
  testing_support::WriteSilentWav(dir_ / "fitted_ahead.wav", 1);
  const auto ahead = AudioClip::Load("fitted_ahead.wav");
  ASSERT_TRUE(ahead);
  ahead->Prefetch();
  const auto fromFile = AudioClip::FromFile(dir_ / "fitted.wav", "fitted.wav");
  for (const auto& c : {fromFile, AudioClip::Load("fitted.wav"), ahead}) {
    ASSERT_TRUE(c && c->chunk());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    const size_t sound = size_t(frequency) * channels * SDL_AUDIO_BITSIZE(format) / 8;
    EXPECT_EQ(c->chunk()->alen, sound);
    EXPECT_LT(malloc_usable_size(c->chunk()->abuf), sound + 4096) << c->assetPath();
  }
}
#endif

// The window's sound card opens on a thread of its own. Until it is open, music and looping
// sounds wait for it (a stopped one is forgotten) and short sounds are dropped; the sources
// go on by game time meanwhile, without decoding, so the frame never waits for the card.
TEST_F(AudioSourceTest, WhileTheSoundCardOpensMusicWaitsForItAndNoFrameDoes) {
  Files::SetAssetsPath(dir_);
  testing_support::WriteSilentWav(dir_ / "theme.wav", 15);
  testing_support::WriteSilentWav(dir_ / "beep.wav", 0.25);
  const auto theme = AudioClip::Load("theme.wav");
  ASSERT_TRUE(theme && theme->streamed());
  source->clip = AudioClip::Load("beep.wav");  // decoded when first needed
  std::promise<void> cardFound;
  std::atomic<bool> found = false;
  auto owned = MixerAudioDevice::OpenInBackground(nullptr, [card = cardFound.get_future().share()](std::string* why) {
    card.wait();
    return MixerAudioDevice::OpenSoundCard(why);
  });
  MixerAudioDevice& device = *owned;
  engine().SetAudioDevice(std::move(owned));
  std::thread finder([&] {  // should a frame wait for the card, it waits a second, and fails below
    std::this_thread::sleep_for(std::chrono::seconds(1));
    found = true;
    cardFound.set_value();
  });

  source->Play();  // a short clip: dropped, though its source keeps game time
  EXPECT_EQ(device.Start(*source->clip, 1, false), -1);
  const int music = device.Start(*theme, 0.5f, true);
  const int forgotten = device.Start(*clip, 1, true);
  EXPECT_GT(music, 0);
  EXPECT_GT(forgotten, music);
  device.Stop(forgotten);
  Frames(30);  // 0.5 s, past the short clip's end
  EXPECT_FALSE(found);
  EXPECT_FALSE(device.Ready());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(Mix_PlayingMusic());

  finder.join();
  while (!device.Ready()) std::this_thread::yield();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);  // the stopped loop never started
  Frames(1);
  EXPECT_FALSE(source->isPlaying());  // its length known now, the clip had ended
  device.Stop(music);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioSourceTest, WithNoSoundCardTheReasonComesOnceAndTheDeviceStaysSilent) {
  std::vector<std::string> reasons;
  auto device = MixerAudioDevice::OpenInBackground([&](const std::string& why) { reasons.push_back(why); },
                                                   [](std::string* why) {
                                                     *why = "no card in this box";
                                                     return false;
                                                   });
  while (!device->Ready()) std::this_thread::yield();
  EXPECT_EQ(device->Start(*clip, 1, true), -1);
  EXPECT_TRUE(device->Ready());
  EXPECT_EQ(reasons, std::vector<std::string>{"no card in this box"});
}
