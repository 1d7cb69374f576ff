/*
 * Drives the home screen's settings, rating, share and no-ads buttons in an in-process engine and
 * checks the panels, the pictures and the calls the plug-in wrote down. A test begins with Visit,
 * which creates the home root and runs two frames; nothing on the screen can be found before that.
 * Tap invokes a click handler at once without running a frame, so Seconds has to follow wherever
 * an animation or a delayed call must move on, at 60 frames a second. The panels are found by path
 * under the UI object, with the "(Clone)" suffix of a bundle's instance.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "frame/AudioController.h"
#include "HomeScreenFixture.h"
#include "platform/ui/Image.h"
#include "services/Shop.h"
#include "ui/RateUI.h"
#include "ui/SetUI.h"

using namespace home_test;
using Quorbit::GameData;

namespace {

// The star's number, 1 to 5, is appended to this path.
constexpr const char* kRate = "rateui(Clone)/board/page1/stars/";

class HomeBoardsTest : public HomeScreenFixture {
 protected:
  // The base fixtures' constructors have run by now, so the world exists, and Visit comes later,
  // so the audio object is there before any home panel.
  HomeBoardsTest() {
    platform::RegisterComponent<Quorbit::AudioController>("AudioController");
    audio = engine.world().CreateObject("Audio")->AddComponent<Quorbit::AudioController>();
  }
  // Goes through the scene root's instance, so call it only after Visit.
  Quorbit::UIManager& Panels() { return Quorbit::StartSceneMono::Inst()->HomeUIMg(); }
  // A panel that was never opened gives null here and counts as not shown; asking does not create
  // it.
  bool Shown(const char* panel) {
    auto* p = Panels().GetUI<Quorbit::UIBase>(panel);
    return p && p->IsShow;
  }
  // Counts each star's own switch, not whether it can be seen, so the count still holds after
  // page1 around the stars is switched off.
  int LitStars() {
    int lit = 0;
    for (int n = 1; n <= 5; ++n) lit += At(std::string(kRate) + std::to_string(n) + "/light")->activeSelf();
    return lit;
  }
  // Returns the bare pointer, so comparisons are by identity. The object and its Image must exist,
  // as neither is checked.
  const platform::Sprite* PictureAt(std::string_view path) {
    return At(path)->GetComponent<platform::Image>()->sprite.Get();
  }
  Quorbit::AudioController* audio = nullptr;
};

TEST_F(HomeBoardsTest, ThreeStarsTurnToTheFeedbackPageAndReopeningShowsNoStar) {
  Visit();
  Tap("startui(Clone)/Button/grade");
  ASSERT_TRUE(Shown("RateUI"));
  // Thirty frames let the board finish opening; a panel stays locked until its enter animation
  // ends.
  Seconds(0.5);
  Tap(std::string(kRate) + "3");
  EXPECT_EQ(LitStars(), 3);
  EXPECT_FALSE(At("rateui(Clone)/board/page1")->activeSelf());
  EXPECT_TRUE(At("rateui(Clone)/board/page2")->activeSelf());
  EXPECT_EQ(plugin->Texts("gameAnalyticsEvent").back(), "ButtonClicked:Process_1:Rate:1003");
  EXPECT_TRUE(GameData::Inst().RateOnClick);
  EXPECT_TRUE(GameData::Inst().rateInfo.isRate);
  EXPECT_EQ(plugin->Count("showRateApp"), 0);

  Tap("rateui(Clone)/board/page2/close/click");
  Seconds(0.5);
  EXPECT_FALSE(At("rateui(Clone)")->activeSelf());
  // Opened through the manager because, once rated, the home button no longer leads to this board.
  Panels().OpenUI<Quorbit::RateUI>("RateUI");
  EXPECT_EQ(LitStars(), 0);
  EXPECT_TRUE(At("rateui(Clone)/board/page1")->activeSelf());

  // Once rated, the home screen's rate button goes straight to the store.
  Seconds(0.5);
  // The true skips the exit animation, so six frames are enough before the next tap.
  Panels().CloseUI("RateUI", true);
  Seconds(0.1);
  Tap("startui(Clone)/Button/grade");
  EXPECT_EQ(plugin->Count("showRateApp"), 1);
}

TEST_F(HomeBoardsTest, FiveStarsOpenTheStoreAndCloseTheBoardLaterIgnoringTapsMeanwhile) {
  Visit();
  Tap("startui(Clone)/Button/grade");
  Seconds(0.5);
  Tap(std::string(kRate) + "5");
  EXPECT_EQ(plugin->Count("showRateApp"), 1);
  EXPECT_EQ(plugin->Texts("gameAnalyticsEvent").back(), "ButtonClicked:Process_1:Rate:1005");
  // Both taps fall between the rating and the board's own closing: neither may change the five
  // stars or close the board early.
  Tap(std::string(kRate) + "2");
  Tap("rateui(Clone)/board/page1/close/click");
  EXPECT_EQ(LitStars(), 5);
  Seconds(1.0);
  // The closing delay lies between one and two seconds: still shown after 60 frames, gone after
  // 120.
  EXPECT_TRUE(Shown("RateUI"));
  Seconds(1.0);
  EXPECT_FALSE(Shown("RateUI"));
}

TEST_F(HomeBoardsTest, SettingsSwitchesSaveAndShowTheirPicturesAndBackReturnsHome) {
  Visit();
  Tap("startui(Clone)/Button/shezhi");
  EXPECT_TRUE(Shown("SetUI"));
  EXPECT_FALSE(Shown("StartUI"));
  Seconds(0.5);
  EXPECT_FALSE(At("setui(Clone)/Button/Restore")->activeSelf());
  auto* board = Panels().GetUI<Quorbit::SetUI>("SetUI");
  // Picture 0 stands for on and picture 1 for off, for sound and vibration alike.
  EXPECT_EQ(PictureAt("setui(Clone)/Button/Sound/Image"), board->m_SoundSprite[0].get());

  Tap("setui(Clone)/Button/Sound");
  EXPECT_FALSE(audio->IsAudioOn());
  EXPECT_EQ(PictureAt("setui(Clone)/Button/Sound/Image"), board->m_SoundSprite[1].get());
  // An unreadable file becomes empty text, so the search below fails and prints what was found.
  const auto saved = platform::Files::ReadAll(dir / "data" / "Resources" / "Data" / "Config.xml").value_or("");
  EXPECT_NE(saved.find("Sound=\"False\""), std::string::npos) << saved;

  Tap("setui(Clone)/Button/Shake");  // off
  Tap("setui(Clone)/Button/Shake");  // on again: one short buzz
  EXPECT_EQ(plugin->Count("vibrate"), 1);
  EXPECT_EQ(PictureAt("setui(Clone)/Button/Shake/Image"), board->m_ShakeSprike[0].get());

  Tap("setui(Clone)/Down/Back");
  EXPECT_TRUE(Shown("StartUI"));
  EXPECT_FALSE(Shown("SetUI"));
  // Until it shows again, only vibration still answers.
  const size_t callsBefore = plugin->calls.size();
  Tap("setui(Clone)/Button/Sound");
  Tap("setui(Clone)/Button/Email");
  Tap("setui(Clone)/Button/Share");
  Tap("setui(Clone)/Down/Back");
  EXPECT_FALSE(audio->IsAudioOn());
  // Comparing the total catches a call of any kind, not just sharing or sound.
  EXPECT_EQ(plugin->calls.size(), callsBefore);
  EXPECT_TRUE(Shown("StartUI"));
  Tap("setui(Clone)/Button/Shake");
  EXPECT_FALSE(audio->IsShakeOn());
}

TEST_F(HomeBoardsTest, TheHomeButtonsReachThePlugInAndTheShareTextCarriesTheScore) {
  GameData::Inst().LastScore = 42;
  Visit();
  Tap("startui(Clone)/Button/rank");
  Tap("startui(Clone)/Button/share");
  EXPECT_EQ(plugin->Count("authenticateLocalPlayer"), 1);
  EXPECT_EQ(plugin->Count("showGameCenter"), 1);
  const auto shared = plugin->Texts("shareApp");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_NE(shared[0].find("42"), std::string::npos) << shared[0];
  EXPECT_EQ(shared[0].find("**"), std::string::npos);
  // The whole list is compared, so an extra event since the start of the visit fails too.
  EXPECT_EQ(plugin->Texts("gameAnalyticsEvent"),
            (std::vector<std::string>{"ButtonClicked:UI:Home_Rank", "ButtonClicked:UI:Home_Share"}));
}

TEST_F(HomeBoardsTest, AfterBuyingNoAdsTheRowHasFourButtonsAndTheOldNoAdsButtonShares) {
  auto* shop = engine.world().CreateObject("Shop")->AddComponent<TolvaneGame::Tools::Shop::Shop>();
  Quorbit::StartUI& screen = Visit();
  // Taken before the purchase, because the new row moves these pictures to other buttons.
  const platform::Sprite* sharePicture = PictureAt("startui(Clone)/Button/share");
  const platform::Sprite* ratePicture = PictureAt("startui(Clone)/Button/grade");
  shop->IsNoAds(true);  // what a successful purchase reply leaves, before the shop re-lays the row
  screen.BtnArrange(true);
  // Showing the screen again must leave the row as it is; swapping the pictures a second time
  // would undo the first swap.
  screen.OnShow({});
  screen.OnShow({});
  // Four places 178 apart, centred on 0: -267, -89, 89, 267.
  const std::pair<const char*, float> row[] = {{"shezhi", -267}, {"rank", -89}, {"noads", 89}, {"share", 267}};
  for (const auto& [name, x] : row) {
    const auto at = At(std::string("startui(Clone)/Button/") + name)->transform().localPosition;
    EXPECT_FLOAT_EQ(at.x, x) << name;
    EXPECT_FLOAT_EQ(at.y, 86) << name;
  }
  EXPECT_FALSE(At("startui(Clone)/Button/grade")->activeSelf());
  // Picture and action move together: the noads button now shares, and the share button opens the
  // rating board.
  EXPECT_EQ(PictureAt("startui(Clone)/Button/noads"), sharePicture);
  EXPECT_EQ(PictureAt("startui(Clone)/Button/share"), ratePicture);
  Tap("startui(Clone)/Button/noads");
  EXPECT_EQ(plugin->Count("shareApp"), 1);
  Tap("startui(Clone)/Button/share");
  EXPECT_TRUE(Shown("RateUI"));
}

}  // namespace

namespace {

TEST_F(HomeBoardsTest, EachPanelBundleIsReadOnceHoweverOftenHomeIsVisited) {
  for (int visit = 0; visit < 3; ++visit) {
    Visit();
    Tap("startui(Clone)/Button/shezhi");
    Seconds(0.5);
    Leave();
  }
  // The count belongs to a path inside this test's own folder, so loads by other tests do not add
  // to it. Leave destroys the panels, yet the bundles must come from the cache on the next visit.
  for (const char* bundle : {"startui", "setui", "shadeui", "hint", "uiload"})
    EXPECT_EQ(platform::AssetBundle::LoadCount(dir / "assets" / "Data" / bundle), 1) << bundle;
}

}  // namespace
