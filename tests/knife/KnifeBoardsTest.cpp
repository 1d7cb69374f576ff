// The knife settings and rating panels, opened from the end panel: the switches and their
// pictures, the stars' two ways, and the rate button going to the store once sent there.
#include "KnifeAppFixture.h"
#include "frame/Extension.h"
#include "knife/OverUI.h"
#include "knife/RateUI.h"
#include "knife/SetUI.h"

namespace knife_test {

using Knife::UIType;

class KnifeBoardsTest : public KnifeAppTest {
 protected:
  static Knife::OverUI& Over() { return *dynamic_cast<Knife::OverUI*>(UI().Layer(UIType::Over)); }
  static Knife::SetUI& Set() { return *dynamic_cast<Knife::SetUI*>(UI().Layer(UIType::Setting)); }
  static Knife::RateUI& Rate() { return *dynamic_cast<Knife::RateUI*>(UI().Layer(UIType::Rate)); }
  static std::string Picture(const char* path) {
    auto* image = Quorbit::Extension::ExtFindChild(Set().root(), path)->GetComponent<platform::Image>();
    return image->sprite ? image->sprite->name() : "";
  }
  int RateCalls() const {
    return static_cast<int>(std::count_if(plugin_->sent.begin(), plugin_->sent.end(),
                                          [](const std::string& s) { return s.rfind("showRateApp ", 0) == 0; }));
  }
  void EndRun() {
    GoToStage(0);
    FailAThrow();
    ASSERT_TRUE(Over().IsShown());
    Seconds(0.5);
  }
};

TEST_F(KnifeBoardsTest, SettingsSwitchSoundAndVibrationAndCloseWithBack) {
  StartKnife();
  EndRun();
  Over().Setting();
  Seconds(0.5);
  ASSERT_TRUE(Set().IsShown());
  ASSERT_TRUE(Set().canClick());
  EXPECT_FALSE(Quorbit::Extension::ExtFindChild(Set().root(), "Button/Restore")->activeSelf());
  Quorbit::AudioController& audio = *Quorbit::AudioController::Inst();
  ASSERT_TRUE(audio.IsAudioOn());
  EXPECT_EQ(Picture("Button/Sound/Image"), "sound_on");
  Set().Sound();
  Set().Shake();
  EXPECT_FALSE(audio.IsAudioOn());
  EXPECT_FALSE(audio.IsShakeOn());
  EXPECT_EQ(Picture("Button/Sound/Image"), "sound_off");
  EXPECT_EQ(Picture("Button/Shake/Image"), "shake-off");
  Set().Shake();
  EXPECT_TRUE(audio.IsShakeOn());
  EXPECT_EQ(plugin_->Count("vibrate"), 1);  // a sample when switched on
  Set().Back();
  Set().Back();
  Seconds(0.5);
  EXPECT_FALSE(Set().IsShown());
  EXPECT_TRUE(Over().IsShown());
}

// Three stars or fewer open the feedback page; four or five go to the store, and from then
// on the rate button goes straight there without the panel.
TEST_F(KnifeBoardsTest, HighStarsGoToTheStoreAndTheRateButtonThenSkipsThePanel) {
  StartKnife();
  EndRun();
  Over().Grade();
  Seconds(0.5);
  ASSERT_TRUE(Rate().IsShown());
  EXPECT_TRUE(Rate().canClick());
  Rate().ClickStar(3);
  EXPECT_TRUE(Quorbit::Extension::ExtFindChild(Rate().root(), "board/page2")->activeSelf());
  EXPECT_FALSE(Quorbit::GameData::Inst().RateOnClick);
  Rate().ClickStar(5);
  Rate().ClickStar(4);  // the first choice locks the panel
  EXPECT_EQ(RateCalls(), 1);
  EXPECT_TRUE(Quorbit::GameData::Inst().RateOnClick);
  Seconds(0.5);
  EXPECT_FALSE(Rate().IsShown());
  const int rated = RateCalls();
  Over().Grade();
  Seconds(0.5);
  EXPECT_FALSE(Rate().IsShown());
  EXPECT_EQ(RateCalls(), rated + 1);
}

}  // namespace knife_test
