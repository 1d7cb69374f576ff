// The snake's settings panel in the whole app: opened from the end panel, its switches with their
// pictures, saves and sounds, mail and share, and back to the end panel once.
#include "SnakePanelsFixture.h"

#include <vector>

#include "platform/ui/RectTransform.h"

#include "services/AppShare.h"
#include "services/TolvaneIAPSDK.h"
#include "snake/SetUIController.h"

namespace {

using namespace snake_panels_test;
using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

class SnakeSettingsTest : public SnakeEndPanelTest {
 protected:
  // Each test begins with a run already ended and the end panel open. Both pointers belong to this
  // scene, so they must not be used after a restart has reloaded it.
  SnakeSettingsTest() {
    OpenApp();
    end = DieForGood(0, 3);
    settings = GC::Inst()->EndUI->SetUI.Get();
  }
  // The end panel's settings button, and the time its exit takes.
  void OpenSettings() {
    Tap(Child(end, 5), 1);
    Seconds(0.3);
  }
  // The settings' child 1 holds the row: 0 is sound, 1 vibration, 2 e-mail, 3 restore and 4 share.
  platform::GameObject* Button(int index) { return Child(Child(settings->gameObject(), 1), index); }
  // Fires the button's handlers directly, so a press gets through even while the panel is on its
  // way out, and ignoring it is left to the handlers.
  void Press(int index) { Button(index)->GetComponent<platform::Button>()->onClick.Invoke(); }
  void PressBack() { Child(Child(settings->gameObject(), 2), 0)->GetComponent<platform::Button>()->onClick.Invoke(); }
  const platform::Sprite* Picture(int button) { return Child(Button(button), 0)->GetComponent<platform::Image>()->sprite.Get(); }
  Quorbit::AudioController& Audio() { return *Quorbit::AudioController::Inst(); }
  platform::AudioSource& Click() { return *Audio().m_ButtonAudio.Get(); }
  // Presses a button and says whether the click sound started.
  bool Clicked(const std::function<void()>& press) {
    // A click still sounding from an earlier press would count as a new one, so it is stopped
    // first. No frame runs before the answer is read: the sound has to start within the press.
    Click().Stop();
    press();
    return Click().isPlaying();
  }
  int Sent(const std::string& text) {
    int n = 0;
    for (const auto& args : scope.plugin->ArgsOf("gameAnalyticsEvent"))
      n += !args.empty() && args[0] == platform::JavaValue("ButtonClicked:" + text);
    return n;
  }
  // The feedback mails the open-URL service was handed so far.
  int Mails() const {
    // The count is taken from a file, so clearing the recorded plugin calls does not reset it and
    // it grows over a whole test. A file that does not exist yet gives no lines and so 0.
    std::ifstream in(dir / "plugin" / "urls.jsonl");
    const std::string mail = "mailto:" + std::string(TolvaneIAPSDK::FEEDBACK_EMAIL) + "?subject=Feedback";
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(mail) != std::string::npos;
    return n;
  }
  // The panel logs this line when it goes back, so counting exact matches shows whether a double
  // press was acted on twice.
  int BackLogs() const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == "TOENDUI_setui back";
    return n;
  }

  platform::GameObject* end = nullptr;
  Snake::SetUIController* settings = nullptr;
};

TEST_F(SnakeSettingsTest, TheEndPanelsSettingsButtonSwapsItForTheSettingsAndBackReturnsOnce) {
  ASSERT_TRUE(end && settings);
  EXPECT_FALSE(settings->gameObject()->activeSelf()) << "hidden until asked for";
  // Tapped here without OpenSettings(), which would wait out the whole exit: the end panel has to
  // be seen still active at 0.2 s and gone at 0.3 s.
  Tap(Child(end, 5), 1);
  Tap(end, 3);  // restart, too late
  Seconds(0.2);
  EXPECT_TRUE(end->activeSelf()) << "still on its way out";
  Seconds(0.1);
  EXPECT_FALSE(end->activeSelf());
  ASSERT_TRUE(settings->gameObject()->activeSelf());
  Frames(2);
  EXPECT_FALSE(Button(3)->activeSelf()) << "restore is kept hidden";
  EXPECT_EQ(Picture(0), settings->m_SoundSprite[0].get());
  EXPECT_EQ(Picture(1), settings->m_ShakeSprike[0].get());
  const platform::Vec2 shown = Child(Button(0), 0)->GetComponent<platform::RectTransform>()->sizeDelta;
  // The expected width is pixels times 100 over pixels per unit: a picture 200 pixels wide shows
  // as 200 at 100 pixels per unit and as 100 at 200.
  EXPECT_FLOAT_EQ(shown.x, settings->m_SoundSprite[0]->rect().width * 100 / settings->m_SoundSprite[0]->pixelsPerUnit)
      << "the picture at its own size";

  // All three presses come before the next frame. Only the first may count, which the single log
  // line and the sound still being on confirm below.
  PressBack();
  PressBack();
  Press(0);  // on the way out: ignored
  Seconds(0.3);
  EXPECT_FALSE(settings->gameObject()->activeSelf());
  EXPECT_TRUE(end->activeSelf());
  EXPECT_EQ(BackLogs(), 1);
  EXPECT_TRUE(Audio().IsAudioOn());
  // Going back switches the end panel on a second time, and that must not submit the score again.
  EXPECT_EQ(scope.plugin->ArgsOf("submitScoreToCatagory").size(), 1u) << "the run was settled once";

  // The end panel takes a choice again, and the settings open again.
  OpenSettings();
  ASSERT_TRUE(settings->gameObject()->activeSelf());
  PressBack();
  Seconds(0.3);
  const int runs = Quorbit::GameData::Inst().BrickPlayTimes;
  Tap(end, 3);
  Seconds(1);
  EXPECT_EQ(Quorbit::GameData::Inst().BrickPlayTimes, runs + 1) << "restarted";
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

TEST_F(SnakeSettingsTest, EachSwitchFlipsItsPictureAndIsSavedAndOnlyTurningSoundOnClicks) {
  OpenSettings();
  struct Step {
    int button;
    bool on;  // the switch afterwards
    const char* attribute;
    const char* event;
  };
  // The steps share one panel and build on each other: both switches start on, and each is turned
  // off and then on again, so the order cannot be changed freely.
  for (const Step& s : std::vector<Step>{{0, false, "Sound", "UI:Settings_Sound"},
                                         {0, true, "Sound", "UI:Settings_Sound"},
                                         {1, false, "IsShakeOn", "Process_1:Vibration:Close"},
                                         {1, true, "IsShakeOn", "Process_1:Vibration:Open"}}) {
    SCOPED_TRACE(std::string(s.attribute) + (s.on ? " on" : " off"));
    scope.plugin->calls.clear();
    const bool clicked = Clicked([&] { Press(s.button); });
    const bool isOn = s.button == 0 ? Audio().IsAudioOn() : Audio().IsShakeOn();
    EXPECT_EQ(isOn, s.on);
    const auto& pictures = s.button == 0 ? settings->m_SoundSprite : settings->m_ShakeSprike;
    // In both picture lists entry 0 is the "on" picture and entry 1 the "off" one.
    EXPECT_EQ(Picture(s.button), pictures[s.on ? 0 : 1].get());
    EXPECT_EQ(clicked, s.button == 0 && s.on);
    EXPECT_EQ(Sent(s.event), 1);
    EXPECT_NE(SavedRecord().find(std::string(s.attribute) + (s.on ? "=\"True\"" : "=\"False\"")), std::string::npos);
    const auto shakes = scope.plugin->ArgsOf("vibrate");
    const bool sample = s.button == 1 && s.on;  // vibration coming on gives a sample
    // Compares the whole list of calls, so the sample must be a single vibration of 30 and the
    // other three steps must cause none.
    EXPECT_EQ(shakes, sample ? std::vector<platform::JavaArgs>{{int64_t{30}}} : std::vector<platform::JavaArgs>{});
  }
}

TEST_F(SnakeSettingsTest, MailAndShareSendTheirRequestsAndClickOnlyWithSoundOn) {
  Quorbit::GameData::Inst().BestScore_new = 42;
  OpenSettings();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    // Set on the controller directly, not through the switch, so no switch event or click gets
    // into what is counted.
    Audio().IsAudioOn(on);
    scope.plugin->calls.clear();
    EXPECT_EQ(Clicked([&] { Press(2); }), on) << "e-mail";
    EXPECT_EQ(Clicked([&] { Press(4); }), on) << "share";
    EXPECT_EQ(Mails(), on ? 1 : 2) << "to the feedback address, about feedback";
    const auto shares = scope.plugin->ArgsOf("shareApp");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].at(0), platform::JavaValue(Quorbit::ShareText(42)));
    // The check above compares ShareText with itself and would pass even if the text left the
    // score out; this one makes sure the 42 is in it.
    EXPECT_NE(Quorbit::ShareText(42).find("42"), std::string::npos);
    EXPECT_EQ(Sent("UI:Settings_Email"), 1);
    EXPECT_EQ(Sent("UI:Home_Share"), 1);
  }
}

}  // namespace
