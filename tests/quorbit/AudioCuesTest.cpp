/*
 * Exercises the sound cues of the audio controller: a muted game keeps its short effects silent
 * but can still pause and stop the music, quick cracks overlap, and the grade sound depends on
 * GameStart. The tests call the controller directly and then read isPlaying on its sources.
 * Overlap comes from temporary copies of the crack source, counted both in the controller's list
 * and as children of the game loop object.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"

namespace quorbit_view_test {
namespace {

class AudioCuesTest : public ViewFixture {
 protected:
  int Copies() const { return static_cast<int>(audio->m_CrackAudioList_1.size()); }
  int GameLoopChildren() const { return gameLoop->transform().childCount(); }
};

TEST_F(AudioCuesTest, WithSoundOffNoCuePlaysButTheMusicStillPausesAndStops) {
  // Started on the source itself: PlayBackgroundAudio would be refused once sound is off, as the
  // end of this test shows.
  audio->m_BackgroundAudio->Play();
  audio->IsAudioOn(false);
  const int children = GameLoopChildren();
  audio->PlayButtonAudio();
  audio->PlayStrikeAudio_1();
  audio->PlayStrikeAudio_2();
  audio->PlayStrikeAudio_3();
  audio->PlayPerfect_Audio();
  audio->PlayDown_floor_Audio();
  audio->PlayGradeAudio();
  audio->PlayCrackAudio_1();
  for (auto* s : {audio->m_ButtonAudio.Get(), audio->m_StrikeAudio_1.Get(), audio->m_StrikeAudio_2.Get(),
                  audio->m_StrikeAudio_3.Get(), audio->m_Perfect_Audio.Get(), audio->m_Down_floor_Audio.Get(),
                  audio->m_Grade_Audio.Get(), audio->m_CrackAudio_1.Get()})
    EXPECT_FALSE(s->isPlaying()) << s->gameObject()->name;
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(GameLoopChildren(), children);

  EXPECT_TRUE(audio->m_BackgroundAudio->isPlaying());
  audio->PauseBackgroundAudio();
  EXPECT_FALSE(audio->m_BackgroundAudio->isPlaying());
  // Resumed so that the stop below acts on running music and not on paused music.
  audio->m_BackgroundAudio->UnPause();
  audio->StopBackgroundAudio();
  EXPECT_FALSE(audio->m_BackgroundAudio->isPlaying());
  audio->PlayBackgroundAudio();
  EXPECT_FALSE(audio->m_BackgroundAudio->isPlaying());
}

TEST_F(AudioCuesTest, QuickCracksOverlapAndTheirCopiesGoOnceDone) {
  const int children = GameLoopChildren();
  // The starts fall near 0, 0.067 and 0.133 s, so the third comes after the first copy's end at
  // 0.1 s and before the second's at 0.167 s.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Frames(4);  // about 0.06 s apart
    audio->PlayCrackAudio_1();
  }
  // The clip lasts 0.1 s: the first has ended, the last two sound together.
  EXPECT_EQ(Copies(), 2);
  for (const auto& copy : audio->m_CrackAudioList_1) EXPECT_TRUE(copy->isPlaying());
  EXPECT_FALSE(audio->m_CrackAudio_1->isPlaying());  // the original only serves as template
  Frames(8);
  EXPECT_EQ(Copies(), 0);
  // The list lets go of a copy first; its object may need one more frame to leave the hierarchy.
  Frames(1);
  EXPECT_EQ(GameLoopChildren(), children);
}

TEST_F(AudioCuesTest, TheGradeSoundOnlyBetweenGames) {
  mgr->GameStart = true;
  audio->PlayGradeAudio();
  EXPECT_FALSE(audio->m_Grade_Audio->isPlaying());
  mgr->GameStart = false;
  audio->PlayGradeAudio();
  EXPECT_TRUE(audio->m_Grade_Audio->isPlaying());
}

}  // namespace
}  // namespace quorbit_view_test
