/*
 * Drives the shop through a real engine with a recording plug-in in place of the device, and
 * checks the calls that leave, the saved file, the log and the screen hooks. Replies come in two
 * ways: by calling the shop's callback directly, or by posting a message to the object named Shop,
 * which is delivered during a later frame. Time moves only through Frames, at 60 frames a second,
 * so delays are counted in frames. The ad permission, the routes and the interstitial budget are
 * shared static state, which the fixture resets before each test.
 */
#include <gtest/gtest.h>

#include "data/ConfigHelper.h"
#include "platform/bridge/NativeMessages.h"
#include "ServicesFixture.h"

using namespace services_test;
using platform::JavaArgs;
using platform::LogLevel;
using Strings = std::vector<std::string>;
using TolvaneGame::Tools::Shop::ScreenRoutes;
using TolvaneGame::Tools::Shop::Shop;

namespace {

// The one product the shop declares and asks a price for; the purchase call must carry exactly
// this text.
const std::string kNoAds = "com.tolvane.vexoquorbit.noads";

class ShopTest : public ServicesFixture {
 protected:
  // A file that was never written reads as "(missing)", so a comparison or search fails with a
  // readable text instead of an exception.
  std::string SavedFile() const {
    return platform::Files::ReadAll(Quorbit::ConfigHelper::GetConfigFilePath()).value_or("(missing)");
  }
};

// Creating the shop already registers the price and purchase handlers and asks for the product;
// the consent handler and the ads follow once frames run.
TEST_F(ShopTest, StartUpRegistersTheReceiverThenPreparesEachAdInOrder) {
  MakeShop();
  EXPECT_EQ(plugin.Methods(), (Strings{"subscribeHostCallBackFunctions", "subscribeHostCallBackFunctions",
                                       "declareNoneConsumableProducts", "getAllProductsInfo"}));
  // Ten frames make about 0.167 s, enough for the banner's delayed set-up. The first is apart
  // because the shop's start-up work happens in it.
  Frames(1);
  Frames(9);  // the banner waits 0.1 s
  // The whole list is compared, so an extra, missing or moved call fails. Each full-screen ad is
  // set up before its own two handlers are subscribed, and the banner comes last.
  EXPECT_EQ(plugin.Methods(),
            (Strings{"subscribeHostCallBackFunctions", "subscribeHostCallBackFunctions", "declareNoneConsumableProducts",
                     "getAllProductsInfo", "subscribeHostCallBackFunctions", "initIntersitialWithPlacement",
                     "subscribeHostCallBackFunctions", "subscribeHostCallBackFunctions", "initRewardVideoWithPlacement",
                     "subscribeHostCallBackFunctions", "subscribeHostCallBackFunctions", "initBannerCustom"}));
  // The numbers select the event and the last text names the shop method that receives it. A
  // method renamed without its registration would no longer get its replies.
  EXPECT_EQ(plugin.ArgsOf("subscribeHostCallBackFunctions"),
            (std::vector<JavaArgs>{{1, std::string("Shop"), std::string("getProductPriceCallBack")},
                                   {2, std::string("Shop"), std::string("purchaseCallBack")},
                                   {68, std::string("Shop"), std::string("delShowGDPRDialogCallBack")},
                                   {6, std::string("Shop"), std::string("OnBigAdStartCallBack")},
                                   {7, std::string("Shop"), std::string("OnBigAdCloseCallBack")},
                                   {10, std::string("Shop"), std::string("OnVideoFinishCallBack")},
                                   {11, std::string("Shop"), std::string("OnVideoDefeatCallBack")}}));
  EXPECT_EQ(plugin.ArgsOf("declareNoneConsumableProducts")[0], (JavaArgs{Strings{kNoAds}, 1}));
  EXPECT_EQ(plugin.ArgsOf("getAllProductsInfo")[0], (JavaArgs{Strings{kNoAds}, 1}));
  EXPECT_EQ(plugin.ArgsOf("initIntersitialWithPlacement")[0],
            (JavaArgs{Strings{"startGame"}, Strings{Shop::BigAdId()}, 1}));
  EXPECT_EQ(plugin.ArgsOf("initRewardVideoWithPlacement")[0],
            (JavaArgs{Strings{"revive"}, Strings{Shop::RewardAdId()}, 1}));
  EXPECT_EQ(plugin.ArgsOf("initBannerCustom")[0], (JavaArgs{Strings{Shop::bannerId()}, 1, 1, 0}));
  // Ads stay forbidden after start-up, since no consent answer has arrived yet.
  EXPECT_FALSE(Shop::canShowAd);
}

// Ownership is set before the first frame, so the start-up path itself must skip the interstitial
// and the banner. The reward video is still prepared, because the player asks for it in exchange
// for a revive.
TEST_F(ShopTest, WithNoAdsOwnedTheBannerHidesAndOnlyTheVideoIsPrepared) {
  MakeShop(/*ownsNoAds=*/true);
  Frames(10);
  const Strings methods = plugin.Methods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "initIntersitialWithPlacement"), 0);
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "initBannerCustom"), 0);
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "initRewardVideoWithPlacement"), 1);
  EXPECT_EQ(methods.back(), "hideBanner");
}

TEST_F(ShopTest, MalformedPurchaseRepliesChangeNothingAndLeaveTheSavedFileAlone) {
  Shop& shop = MakeShop();
  Quorbit::GameData::Inst().BestScore = 42;
  Quorbit::ConfigHelper::SeveConfig();
  const std::string saved = SavedFile();
  const struct {
    const char* reply;
    // True where the reply has six pieces but its flag is not a 32-bit number. A plain refusal and
    // a wrong number of pieces leave no error in the log.
    bool logged;
  } replies[] = {
      {"noads:::::0:::::USD:::::0.99:::::r:::::s", false},
      {"noads:::::1:::::USD", false},
      {"", false},
      {"noads:::::1:::::USD:::::0.99:::::r:::::s:::::x", false},
      {"noads:::::one:::::USD:::::0.99:::::r:::::s", true},
      {"noads:::::99999999999:::::USD:::::0.99:::::r:::::s", true},
  };
  // One shop takes all replies in turn, so a reply that wrongly granted ownership would also fail
  // the rows after it. Calls and log are cleared first so that each row sees only its own effects.
  for (const auto& r : replies) {
    plugin.calls.clear();
    log.Clear();
    shop.Purchase(kNoAds, 0);
    shop.purchaseCallBack(r.reply);
    Frames(1);
    EXPECT_FALSE(shop.IsNoAds()) << r.reply;
    EXPECT_FALSE(shop.mPurchaseProcessing) << r.reply;
    EXPECT_EQ(plugin.ArgsOf("hideBanner").size(), 0u) << r.reply;
    // The file is compared as a whole, so neither the ownership flag nor the best score of 42 may
    // have changed.
    EXPECT_EQ(SavedFile(), saved) << r.reply;
    EXPECT_EQ(log.Contains(LogLevel::Error, std::string("Invalid params on [purchaseCallBack]:") + r.reply), r.logged)
        << r.reply;
  }
}

// Part of the work happens inside the callback and part in the frames after it; the checks before
// and after Frames(2) keep the two apart.
TEST_F(ShopTest, ASuccessfulReplyTurnsNoAdsOnSavesReportsAndRearrangesTheScreens) {
  Shop& shop = MakeShop();
  // The hooks capture these counters by reference. The fixture clears the routes when the test
  // ends, so a later test does not call into them.
  int homeArranged = 0, endArranged = 0;
  ScreenRoutes::Inst().HomeBtnArrangeForNoAds = [&] { ++homeArranged; };
  ScreenRoutes::Inst().MainGameEndBtnArrangeForNoAds = [&] { ++endArranged; };
  Quorbit::GameData::Inst().BestScore = 42;
  Frames(10);  // past the banner's set-up
  // Drops the start-up calls, so the lists below hold only what the reply caused.
  plugin.calls.clear();

  // Whichever product the reply names, and even with a leading separator.
  shop.purchaseCallBack(":::::other.product:::::1:::::EUR:::::1,09:::::receipt:::::signature");
  EXPECT_TRUE(shop.IsNoAds());
  // Both calls have gone out before another frame runs, and the save below is done by then too.
  EXPECT_EQ(plugin.Methods(), (Strings{"hideBanner", "gameAnalyticsEvent"}));
  EXPECT_EQ(plugin.ArgsOf("gameAnalyticsEvent")[0], (JavaArgs{std::string("ButtonClicked:Purchase:NoAds")}));
  EXPECT_NE(SavedFile().find("IsNoADS=\"True\""), std::string::npos);
  EXPECT_NE(SavedFile().find("BestScore=\"42\""), std::string::npos);

  // The next frames rearrange each screen exactly once and hide the banner a second time.
  Frames(2);
  EXPECT_EQ(homeArranged, 1);
  EXPECT_EQ(endArranged, 1);
  EXPECT_EQ(plugin.ArgsOf("hideBanner").size(), 2u);
}

TEST_F(ShopTest, TheNoAdsPriceIsKeptFromItsReplyAndOtherProductsAreIgnored) {
  Shop& shop = MakeShop();
  // Posting goes by object and method name, so this also proves that the shop can be reached under
  // the names it registered.
  platform::NativeMessages::Post({"Shop", "getProductPriceCallBack", "other.product:::::EUR:::::5:::::1"});
  Frames(1);
  // The reply itself is well formed; it is dropped because of its product id alone.
  EXPECT_TRUE(shop.NoadsPriceUnit.empty());
  platform::NativeMessages::Post({"Shop", "getProductPriceCallBack", kNoAds + ":::::EUR:::::1.09:::::1"});
  Frames(1);
  EXPECT_EQ(shop.NoadsPriceUnit, "EUR");
  EXPECT_FLOAT_EQ(shop.NoadsPriceAmount, 1.09f);
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

// Counts purchase calls over five presses: the second is swallowed while the first is pending, the
// third goes through after a reply, and the last is refused because no-ads is owned. That leaves
// one call, then two, and still two.
TEST_F(ShopTest, OnePurchaseRequestIsOutAtATimeAndNoneOnceNoAdsIsOwned) {
  Shop& shop = MakeShop();
  shop.NoAds();
  shop.NoAds();
  EXPECT_EQ(plugin.ArgsOf("purchase"), (std::vector<JavaArgs>{{kNoAds, 0}}));
  shop.purchaseCallBack("garbage");  // any reply ends the wait
  shop.NoAds();
  EXPECT_EQ(plugin.ArgsOf("purchase").size(), 2u);
  shop.purchaseCallBack("noads:::::1:::::USD:::::0.99:::::r:::::s");
  shop.NoAds();
  EXPECT_EQ(plugin.ArgsOf("purchase").size(), 2u);
}

TEST_F(ShopTest, AnUnansweredPurchaseFreesTheButtonAfterAMinuteAndALateReplyStillCounts) {
  Shop& shop = MakeShop();
  shop.NoAds();
  // 3570 frames are 59.5 s, just short of the limit. The 60 frames further down bring it to 60.5
  // s, just past it.
  Frames(int(59.5 * 60));
  shop.NoAds();
  EXPECT_EQ(plugin.ArgsOf("purchase").size(), 1u);
  Frames(60);
  shop.NoAds();
  EXPECT_EQ(plugin.ArgsOf("purchase").size(), 2u);
  shop.NoAds();  // the second request waits for its own minute
  EXPECT_EQ(plugin.ArgsOf("purchase").size(), 2u);

  // A reply is not matched to a request, so one that arrives after its wait ran out must still
  // grant what the player bought.
  shop.purchaseCallBack("noads:::::1:::::USD:::::0.99:::::r:::::s");  // the first reply, late
  EXPECT_TRUE(shop.IsNoAds());
  EXPECT_NE(SavedFile().find("IsNoADS=\"True\""), std::string::npos);
}

// The exception reaches the caller, but the pending state must not outlive it, or the next press
// would be ignored.
TEST_F(ShopTest, ARequestThatNeverLeftDoesNotLockTheButton) {
  Shop& shop = MakeShop();
  plugin.failing.insert("purchase");
  EXPECT_THROW(shop.NoAds(), platform::JavaException);
  plugin.failing.clear();
  shop.NoAds();
  // Two, because the recording plug-in also counts the call that threw.
  EXPECT_EQ(plugin.ArgsOf("purchase").size(), 2u);
}

// Anything but a leading 0 or 1 forbids ads, even for a player who accepted the panel before. A 1
// allows them only with that earlier acceptance; a 0 allows them without it.
TEST_F(ShopTest, ConsentAnswersReachTheShopByNameAndOnlyZeroOrAnAcceptedPanelAllowAds) {
  const struct {
    const char* answer;
    bool accepted;  // the player accepted our panel at an earlier start
    bool allowed;
  } cases[] = {
      {"", true, false},
      {"2", true, false},
      {",0", true, false},
      {" 0", true, false},
      {"yes", true, false},
      {"1", false, false},  // the panel comes instead
      {"0,https://p.example,https://v.example", false, true},
      {"1", true, true},
      {"1,https://p.example,https://v.example", true, true},
  };
  Shop& shop = MakeShop();
  Frames(1);
  for (const auto& c : cases) {
    // Permission, acceptance and recorded calls are set afresh for each row, since one shop serves
    // the whole table.
    Quorbit::GameData::Inst().ShowedPanel = c.accepted;
    Shop::canShowAd = false;
    plugin.calls.clear();
    platform::NativeMessages::Post({"Shop", "delShowGDPRDialogCallBack", c.answer});
    Frames(1);
    EXPECT_EQ(Shop::canShowAd, c.allowed) << c.answer;
    EXPECT_EQ(plugin.ArgsOf("showBanner").size(), c.allowed ? 1u : 0u) << c.answer;
    // True for a single row, the 1 without earlier acceptance: the others either allow ads or have
    // the panel accepted already.
    EXPECT_EQ(shop.IsInvoking("instantiatePanel"), !c.accepted && !c.allowed) << c.answer;
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("delShowGDPRDialogCallBack cs ") + c.answer));
    // Cancels the panel that row left scheduled, so it cannot open during the next one.
    shop.CancelInvoke();
  }
}

TEST_F(ShopTest, ConsentNeededBringsThePanelATenthOfASecondLaterUntilItWasShown) {
  Shop& shop = MakeShop();
  Frames(1);
  shop.delShowGDPRDialogCallBack("1,https://p.example,https://v.example");
  EXPECT_TRUE(shop.IsInvoking("instantiatePanel"));
  EXPECT_FALSE(Shop::canShowAd);
  // Without a Canvas to hold it the panel waits for the next start; nothing breaks.
  Frames(8);
  // Eight frames are about 0.133 s, past the 0.1 s delay. The call has run, found nowhere to put
  // the panel, and has not scheduled itself again.
  EXPECT_FALSE(shop.IsInvoking("instantiatePanel"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no Canvas for the consent panel"));
}

TEST_F(ShopTest, AClosedInterstitialResetsTheBudgetAndBringsTheSoundBack) {
  Shop& shop = MakeShop();
  int musicRestarts = 0;
  ScreenRoutes::Inst().MainGameRestartMusic = [&] { ++musicRestarts; };
  // A value other than 0, so that the reset on closing can be seen.
  BigAdController::Inst().RoundScore = 10;
  platform::NativeMessages::Post({"Shop", "OnBigAdStartCallBack", ""});
  Frames(1);
  EXPECT_TRUE(shop.IsShowBigAd);
  platform::NativeMessages::Post({"Shop", "OnBigAdCloseCallBack", ""});
  Frames(1);
  EXPECT_FALSE(shop.IsShowBigAd);
  EXPECT_EQ(BigAdController::Inst().RoundScore, 0);
  EXPECT_EQ(BigAdController::Inst().TimeScore, 0);
  EXPECT_EQ(musicRestarts, 0);  // no audio controller: sound counts as off
}

// The snake's revive screen as the snake scene will have it.
class ReviveUIController : public platform::Component {
 public:
  // Static, so the test can read it without holding the component. It outlives the test, which is
  // why it is cleared before use.
  static inline Strings heard;
  void OnVideoFinishCallBack(std::string tag) { heard.push_back("finish " + tag); }
  void OnVideoDefeatCallBack(std::string tag) { heard.push_back("defeat " + tag); }
  // Ties the text names to the methods, so that a call by name can find them.
  static void Reflect(platform::ClassBuilder<ReviveUIController>& c) {
    c.Method("OnVideoFinishCallBack", &ReviveUIController::OnVideoFinishCallBack)
        .Method("OnVideoDefeatCallBack", &ReviveUIController::OnVideoDefeatCallBack);
  }
};

// The order of choice is the snake when it is selected, then a running knife game, then the main
// game. Each step removes the first match and checks that the next one gets the outcome.
TEST_F(ShopTest, VideoOutcomesGoToTheGameThatAskedForThem) {
  // The type has to be registered under its name before an object gets the component.
  platform::RegisterComponent<ReviveUIController>("ReviveUIController");
  Shop& shop = MakeShop();
  auto& routes = ScreenRoutes::Inst();
  std::string game = "snake";
  bool knifeRunning = true;
  std::vector<int> knifeStates;
  Strings mainGame;
  // The hooks read the locals by reference, so changing `game` or `knifeRunning` below changes the
  // route without installing them again.
  routes.SelectedGameName = [&] { return game; };
  routes.IsKnifeGameRunning = [&] { return knifeRunning; };
  routes.KnifeContinueRewardState = [&](int state) { knifeStates.push_back(state); };
  routes.MainGameReviveVedioCallBack = [&] { mainGame.push_back("revive"); };
  routes.MainGameReviveVedioDefeatCallBack = [&] { mainGame.push_back("defeat"); };
  platform::GameObject* snakeRevive = engine->world().CreateObject("ReviveUI");
  snakeRevive->tag = "SnakeReviveUI";
  snakeRevive->AddComponent<ReviveUIController>();
  ReviveUIController::heard.clear();

  // The snake first, even with a knife run on and the main game's revive screen loaded.
  shop.OnVideoFinishCallBack("revive");
  shop.OnVideoDefeatCallBack("revive");
  EXPECT_EQ(ReviveUIController::heard, (Strings{"finish revive", "defeat revive"}));
  game = "knife";
  shop.OnVideoFinishCallBack("revive");
  shop.OnVideoDefeatCallBack("revive");
  // The knife game has one hook for both outcomes: 1 for a finished video, -1 for a failed one.
  EXPECT_EQ(knifeStates, (std::vector<int>{1, -1}));
  // The knife game is still the selected one, but with no run on, the outcome falls through to the
  // main game.
  knifeRunning = false;
  shop.OnVideoFinishCallBack("revive");
  shop.OnVideoDefeatCallBack("revive");
  EXPECT_EQ(mainGame, (Strings{"revive", "defeat"}));
  EXPECT_EQ(ReviveUIController::heard.size(), 2u);
}

TEST_F(ShopTest, AwaitingAReviveVideoAsksOnceASecondUntilOneIsReadyAndAdsAreAllowed) {
  Shop& shop = MakeShop();
  int revealed = 0;
  ScreenRoutes::Inst().MainGameReviveShowing = [] { return true; };
  ScreenRoutes::Inst().MainGameShowReviveBtn = [&] { ++revealed; };
  Frames(1);
  shop.GetVideoing = true;
  // Seconds left until the next ask, set by hand here to begin a fresh wait.
  shop.GetVedioTime = 1;
  plugin.calls.clear();
  // 59 frames are about 0.983 s, too early to ask. The two after them cross the full second with a
  // frame to spare for rounding.
  Frames(59);
  EXPECT_TRUE(plugin.ArgsOf("ifSucFetchIncentivizedVideoWithPlacement").empty());
  Frames(2);
  EXPECT_EQ(plugin.ArgsOf("ifSucFetchIncentivizedVideoWithPlacement"), (std::vector<JavaArgs>{{std::string("revive")}}));
  EXPECT_TRUE(shop.GetVideoing);
  // An ask without success sets the wait back to a full second and keeps the waiting state on.
  EXPECT_FLOAT_EQ(shop.GetVedioTime, 1);

  plugin.ints["ifSucFetchIncentivizedVideoWithPlacement"] = 1;  // ready, but no consent yet
  Frames(61);
  EXPECT_TRUE(shop.GetVideoing);
  Shop::canShowAd = true;
  // The same ready answer now succeeds, since ads are allowed: the waiting ends and the revive
  // button is revealed once.
  Frames(61);
  EXPECT_FALSE(shop.GetVideoing);
  EXPECT_EQ(revealed, 1);
  Frames(120);
  // One ask from each of the three waits. The 120 frames after the success would have added more
  // if the waiting had not stopped.
  EXPECT_EQ(plugin.ArgsOf("ifSucFetchIncentivizedVideoWithPlacement").size(), 3u);
}

}  // namespace
