#include "services/TolvaneIAPSDK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bridge/UrlOpener.h"
#include "platform/log/Log.h"

using TolvaneGame::Tools::IAP::TolvaneIAPSDK;

namespace {

// One call as it reached the bridge. The arguments are kept as JSON so that a test can write
// nested lists, numbers and nulls as one literal; `kind` is the result type the operation asked
// for.
struct Sent {
  std::string classPath, method;
  nlohmann::ordered_json args;
  platform::JavaResultKind kind;
};

// Stands in for the plug-in: writes down what reaches it and answers `result`.
class RecordingClasses : public platform::AndroidClasses {
 public:
  // Not owned: it points at the fixture's list, which has to outlive the installed object.
  std::vector<Sent>* sent;
  // Handed back for every call, whatever the method, until a test sets another. It must hold the
  // type the operation expects, because nothing here converts it.
  platform::JavaResult result;
  // Chooses the calls to refuse; while it is empty, none are.
  std::function<bool(std::string_view method, const platform::JavaArgs&)> fails;
  explicit RecordingClasses(std::vector<Sent>* out) : sent(out) {}
  platform::JavaResult CallStatic(std::string_view classPath, std::string_view method, const platform::JavaArgs& args,
                                  platform::JavaResultKind kind) override {
    // Thrown before the call is written down, so a refused call leaves no entry in `sent`.
    if (fails && fails(method, args)) throw platform::JavaException("plug-in refused");
    sent->push_back({std::string(classPath), std::string(method), platform::ToJson(args), kind});
    return result;
  }
};

// Reports failure by its return value and error text and throws nothing itself.
struct FailingLauncher : platform::UrlLauncher {
  bool Launch(const std::vector<std::string>&, std::string* error) override {
    *error = "no browser";
    return false;
  }
};
// Keeps only the latest command line, each launch overwriting the one before. The list belongs to
// the test.
struct RecordingLauncher : platform::UrlLauncher {
  std::vector<std::string>* last;
  explicit RecordingLauncher(std::vector<std::string>* out) : last(out) {}
  bool Launch(const std::vector<std::string>& argv, std::string*) override {
    *last = argv;
    return true;
  }
};

// Installs the recorder before each test and takes it out afterwards, so a test starts with an
// empty list, no chosen result and no refusals.
class TolvaneIAPSDKTest : public ::testing::Test {
 protected:
  TolvaneIAPSDKTest() {
    platform::Log::SetEchoInfo(false);
    auto made = std::make_unique<RecordingClasses>(&sent);
    // The plain pointer is taken before ownership moves to the bridge. It stays valid until
    // another object is installed, which happens in the destructor.
    classes = made.get();
    platform::AndroidClasses::Install(std::move(made));
  }
  // Runs while `sent` still exists, so the recorder is gone before the list it writes to. The
  // launcher is reset here too, whether or not the test set one.
  ~TolvaneIAPSDKTest() override {
    platform::AndroidClasses::Install(nullptr);
    platform::UrlOpener::SetLauncher(nullptr);
  }
  // Picks the event numbers out of the registrations in the order they were sent, skipping other
  // calls.
  std::vector<int> RegisteredIds() const {
    std::vector<int> ids;
    for (const auto& s : sent)
      if (s.method == "subscribeHostCallBackFunctions") ids.push_back(s.args[0].get<int>());
    return ids;
  }
  std::vector<Sent> sent;
  RecordingClasses* classes = nullptr;
};

// `what` is only a label for a failing case; `args` is the expected argument list as JSON text.
struct OperationCase {
  const char* what;
  std::function<void()> call;
  const char* native;
  const char* args;
};

// The table holds the cases where the native call differs from the C++ one or is easily got wrong:
// dropped or added arguments, another method name, lists cut to a count, and nulls that must be
// sent.
TEST_F(TolvaneIAPSDKTest, SendsNativeNamesAndOrderedTypedArguments) {
  // Two entries are offered so that the count can be seen to matter: with 1 only "startGame" and
  // "unit1" go out, with 0 both lists are empty, and with 2 both placements are sent.
  const char* placements[] = {"startGame", "extra"};
  const char* units[] = {"unit1", "unit2"};
  const char* subs[] = {"sub1"};
  const std::vector<OperationCase> cases = {
      {"no arguments", [] { TolvaneIAPSDK::showBanner(); }, "showBanner", "[]"},
      {"vibrate sends the milliseconds alone", [] { TolvaneIAPSDK::vibrate(30, 1); }, "vibrate", "[30]"},
      {"C strings up to the count", [&] { TolvaneIAPSDK::initIntersitialWithPlacement(placements, units, 1); },
       "initIntersitialWithPlacement", R"([["startGame"],["unit1"],1])"},
      {"C strings, count 0", [&] { TolvaneIAPSDK::initRewardVideoWithPlacement(placements, units, 0); },
       "initRewardVideoWithPlacement", "[[],[],0]"},
      {"two C-string lists, two counts",
       [&] { TolvaneIAPSDK::getAllProductsInfoNew(placements, 2, subs, 1); }, "getAllProductsInfoNew",
       R"([["startGame","extra"],2,["sub1"],1])"},
      {"string lists unchanged", [] { TolvaneIAPSDK::initBannerCustom({"a", "b"}, 1, 1, 0); }, "initBannerCustom",
       R"([["a","b"],1,1,0])"},
      {"any placement sends no count", [] { TolvaneIAPSDK::initIntersitialWithAny({"u"}, 1); },
       "initIntersitialWithAny", R"([["u"]])"},
      {"one declared product", [] { TolvaneIAPSDK::declareNoneConsumableProducts({"noads"}); },
       "declareNoneConsumableProducts", R"([["noads"],1])"},
      {"renamed rate call", [] { TolvaneIAPSDK::showRateAppNew("pkg", "42"); }, "showRateApp", R"(["pkg","42"])"},
      {"two nulls after three strings", [] { TolvaneIAPSDK::getGSGameData("k", "n", "v"); }, "getGSGameData",
       R"(["k","n","v",null,null])"},
      {"int last", [] { TolvaneIAPSDK::submitGSScore("key", "attr", 9); }, "submitGSScore", R"(["key","attr",9])"},
      {"fixed extra texts", [] { TolvaneIAPSDK::gameAnalyticsChargeSuccess("noads"); }, "gameAnalyticsChargeSuccess",
       R"(["noads","itemtype","wherebuy"])"},
      {"identifier only", [] { TolvaneIAPSDK::reportAchievement("ach", 100, 1); }, "reportAchievement", R"(["ach"])"},
      {"position as given", [] { TolvaneIAPSDK::initBannerAndInterstitial(TolvaneIAPSDK::BANNER_POS_BOTTOM); },
       "initBannerAndInterstitial", "[0]"},
      {"rate prompt through the test hook", [] { TolvaneIAPSDK::showIRate(); }, "setTestFunc2", R"(["IRATE"])"},
      {"all value kinds", [] { TolvaneIAPSDK::initNativeAds("unit", 1000, 700, 1.0f); }, "initNativeAds",
       R"(["unit",1000,700,1.0])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    c.call();
    // Stops this test when nothing or more than one call was sent, since the checks below read the
    // first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].classPath, "com.tolvane.adplugin.AdPlugIn");
    EXPECT_EQ(sent[0].method, c.native);
    // Both sides are JSON arrays, so the order and nesting of arguments count, but spacing in the
    // literal does not.
    EXPECT_EQ(sent[0].args, nlohmann::ordered_json::parse(c.args));
  }
}

// These do nothing on this platform or with this input. Those with a result give a fixed 0 or
// false, which cannot come from the recorder, since it was never called.
TEST_F(TolvaneIAPSDKTest, OperationsWithoutNativeCallSendNothing) {
  TolvaneIAPSDK::declareNoneConsumableProducts(nullptr);
  TolvaneIAPSDK::setShowGDPRDialogCallBack_ios("Shop", "f");
  TolvaneIAPSDK::setPurchaseSuccCallBack_IOS("Shop", "a", "b");
  TolvaneIAPSDK::resetAchievements();
  TolvaneIAPSDK::gameAnalyticsChargeReq("o", "i", 1, "USD", 1, "card");
  TolvaneIAPSDK::initNotificationNew();
  TolvaneIAPSDK::addBigAd();
  EXPECT_EQ(TolvaneIAPSDK::isStartInterstitialAdmobCanShow(), 0);
  EXPECT_EQ(TolvaneIAPSDK::getSubscriptionExpireDateSec(), 0);
  EXPECT_FALSE(TolvaneIAPSDK::isCanRateNe());
  EXPECT_TRUE(sent.empty());
}

// The two slots take the same arguments but live in different Java classes, and a slot sent to the
// wrong class would still look right by its arguments alone.
TEST_F(TolvaneIAPSDKTest, NotificationSlotsGoToTheirClasses) {
  TolvaneIAPSDK::startNotification(1000, -1, 10, 32, "T", "C");
  TolvaneIAPSDK::startNotification_3(1000, -1, 20, 32, "T", "C");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].classPath, "com.tolvane.adplugin.AdPlugIn");
  EXPECT_EQ(sent[1].classPath, TolvaneGame::Tools::ProductSettings::HostActivityClass);
  // The values pass through in the order given, including the negative one.
  EXPECT_EQ(sent[1].args, nlohmann::ordered_json::parse(R"([1000,-1,20,32,"T","C"])"));
}

TEST_F(TolvaneIAPSDKTest, ResultsComeBackAsTheirKinds) {
  // The type matters as much as the value: an int answer has to be a 32-bit one, while the time
  // further down needs a 64-bit one.
  classes->result = int32_t{1};
  EXPECT_TRUE(TolvaneIAPSDK::ifSucFetchBanner());
  // The answer is the reverse of the native tablet question: 1 from isPadNew gives 0 here, and 0
  // gives 1 below.
  EXPECT_EQ(TolvaneIAPSDK::isIphone(), 0);
  EXPECT_EQ(sent.back().method, "isPadNew");
  classes->result = int32_t{2};
  EXPECT_FALSE(TolvaneIAPSDK::ifSucFetchBanner()) << "only 1 is true";
  // This one returns the number as it came, so the caller has to decide what 2 means.
  EXPECT_EQ(TolvaneIAPSDK::ifSucFetchIncentivizedVideoWithPlacement("revive"), 2);
  classes->result = int32_t{0};
  EXPECT_EQ(TolvaneIAPSDK::isIphone(), 1);
  classes->result = int64_t{1'700'000'000};
  EXPECT_EQ(TolvaneIAPSDK::getNetUTCTimeSec(), 1'700'000'000);
  EXPECT_EQ(sent.back().kind, platform::JavaResultKind::Long);
  classes->result = std::string("en");
  EXPECT_EQ(TolvaneIAPSDK::getLocalLanguage(), "en");
  classes->result = int32_t{3};
  // An int where text was asked for is an error and is not turned into "3".
  EXPECT_THROW(TolvaneIAPSDK::getLocalLanguage(), platform::JavaException) << "a result of another kind";
}

// These operations have no error handling of their own, so code that calls them must expect an
// exception when the plug-in refuses.
TEST_F(TolvaneIAPSDKTest, UnwrappedFailuresReachTheCaller) {
  classes->fails = [](std::string_view, const platform::JavaArgs&) { return true; };
  EXPECT_THROW(TolvaneIAPSDK::showBanner(), platform::JavaException);
  EXPECT_THROW(TolvaneIAPSDK::purchase("noads", 0), platform::JavaException);
}

// ---- registrations ----

struct RegistrationCase {
  const char* what;
  std::function<void()> call;
  // The event numbers in the order they must be subscribed, which is not always ascending, as 17,
  // 16, 18 shows.
  std::vector<int> ids;
};

// One operation may subscribe several handlers, and the whole sequence is compared, so a swapped
// or missing one fails.
TEST_F(TolvaneIAPSDKTest, RegistrationsSubscribeTheirHandlersInOrder) {
  const std::vector<RegistrationCase> cases = {
      {"push ads", [] { TolvaneIAPSDK::setPushADCallBack("Shop", "c", "s"); }, {8, 9}},
      {"push ads by name", [] { TolvaneIAPSDK::setPushADCallBackName("Shop", "c", "s", "k"); }, {8, 19, 20}},
      {"push videos", [] { TolvaneIAPSDK::setPushADVideoCallBack("Shop", "c", "s", "k"); }, {17, 16, 18}},
      {"fetch", [] { TolvaneIAPSDK::setAdFetchCallBack("Shop", "ok", "failed"); }, {54, 53}},
      {"interstitial", [] { TolvaneIAPSDK::setAdShowAndHideCallBack("Shop", "s", "c"); }, {6, 7}},
      {"interstitial with click", [] { TolvaneIAPSDK::setAdShowAndHideCallBackEx("Shop", "s", "c", "k"); },
       {6, 7, 50}},
      {"videos", [] { TolvaneIAPSDK::setIncentivizedVedioCallBack("Shop", "f", "n"); }, {10, 11}},
      {"game service login", [] { TolvaneIAPSDK::setGSLoginCallBack("Shop", "ok", "failed"); }, {36, 37}},
      {"info box", [] { TolvaneIAPSDK::setFireBaseInfoboxIsNeedUpdateCallBack("Shop", "a"); }, {62}},
      {"test hook", [] { TolvaneIAPSDK::setTestFuncCallBack("Shop", "t"); }, {0}},
      {"consent", [] { TolvaneIAPSDK::setShowGDPRDialogCallBack_android("Shop", "delShowGDPRDialogCallBack"); },
       {68}},
      {"purchase and price", [] { TolvaneIAPSDK::setPurchaseSuccCallBack_android("Shop", "buy", "price"); },
       {2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    c.call();
    EXPECT_EQ(RegisteredIds(), c.ids);
    // The second argument names the object that receives the event, and every handler of a
    // registration must go to the same one.
    for (const auto& s : sent) EXPECT_EQ(s.args[1], "Shop");
  }
  // The loop leaves the handler's method name unchecked, so one registration is compared in full
  // here.
  sent.clear();
  TolvaneIAPSDK::setShowGDPRDialogCallBack_android("Shop", "delShowGDPRDialogCallBack");
  EXPECT_EQ(sent[0].args, nlohmann::ordered_json::parse(R"([68,"Shop","delShowGDPRDialogCallBack"])"));
}

// Handlers are subscribed one at a time, so the two before the missing one stay registered: 8 and
// 9 are sent, then the error is logged and nothing is undone.
TEST_F(TolvaneIAPSDKTest, MissingHandlerStopsTheRegistrationWithItsError) {
  platform::LogCapture log;
  TolvaneIAPSDK::setPushADCallBackEx("Shop", "close", "show", std::nullopt);
  EXPECT_EQ(RegisteredIds(), (std::vector<int>{8, 9}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error when TolvaneIAPSDK.setPushADCallBackEx:"));
}

// Wrapped operations turn a failure into a log line and return normally. The text is part of what
// is checked, because the logged name can differ from the method's own, as with the app wall call.
TEST_F(TolvaneIAPSDKTest, WrappedOperationsLogTheirExactNames) {
  struct Case {
    std::function<void()> call;
    const char* logged;
  };
  const Case cases[] = {
      {[] { TolvaneIAPSDK::setAudioCallBack("Shop", std::nullopt, "f"); }, "Error when TolvaneIAPSDK.setAudioCallBack:"},
      {[] { TolvaneIAPSDK::setAppWallExitApplicaitonCallBack("Shop", std::nullopt); },
       "Error when TolvaneIAPSDK.setAppWallExitApplicationCallBack:"},
      {[] { TolvaneIAPSDK::setBannerShowCallBack("Shop", std::nullopt); },
       "Error when TolvaneIAPSDK.setBannerShowCallBack:"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that a line from an earlier one cannot satisfy the check.
    platform::LogCapture log;
    EXPECT_NO_THROW(c.call());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged)) << c.logged;
  }
  {
    platform::LogCapture log;
    // Refuses only the call whose first argument is 2, the purchase registration, and lets the
    // price one, number 1, through.
    classes->fails = [](std::string_view, const platform::JavaArgs& args) { return args[0] == platform::JavaValue(2); };
    TolvaneIAPSDK::setPurchaseSuccCallBack_android("Shop", "buy", "price");
    // The failure is the registration call's own; the price handler is still registered.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error when TolvaneIAPSDK.subscribeHostCallBackFunctions:plug-in refused"));
    EXPECT_EQ(RegisteredIds(), (std::vector<int>{1}));
  }
  {
    platform::LogCapture log;
    // Matches on the native name, while the log has to give the name of the operation the caller
    // used.
    classes->fails = [](std::string_view method, const platform::JavaArgs&) { return method == "setTestFunc2"; };
    TolvaneIAPSDK::showIRate();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error when TolvaneIAPSDK.showIRate:plug-in refused"));
  }
  {
    platform::LogCapture log;
    platform::UrlOpener::SetLauncher(std::make_unique<FailingLauncher>());
    // Both forms of the e-mail call, with and without a body, must log under the same name. That
    // is why the lines are counted below: a plain search would be content with one.
    TolvaneIAPSDK::emailTo(TolvaneIAPSDK::FEEDBACK_EMAIL, TolvaneIAPSDK::FEEDBACK_SUBJECT);
    TolvaneIAPSDK::emailTo("body", "a@b.c", "s");
    TolvaneIAPSDK::twitterFollow();
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const auto& l) { return l.text.starts_with("Error when TolvaneIAPSDK.emailTo:"); }),
              2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error when TolvaneIAPSDK.twitterFollow:"));
  }
}

// Looks at the command line that would be started. The whole address is a single argument, so its
// spaces and signs never split it.
TEST_F(TolvaneIAPSDKTest, EmailOpensAnEscapedMailtoAddress) {
  std::vector<std::string> argv;
  platform::UrlOpener::SetLauncher(std::make_unique<RecordingLauncher>(&argv));
  TolvaneIAPSDK::emailTo("help@example.com", "Vexo Quorbit Feedback_Android_v1.0");
  // The form without a body takes the address first. Spaces become %20, while letters, underscores
  // and dots stay as they are.
  EXPECT_EQ(argv, (std::vector<std::string>{"xdg-open",
                                            "mailto:help@example.com?subject=Vexo%20Quorbit%20Feedback_Android_v1.0"}));
  TolvaneIAPSDK::emailTo("Hi & bye; $(x)", "help@example.com", "Feedback");
  // The form with a body takes the body first. Its & becomes %26, or the mail program would read
  // the rest as another field; ; $ ( and ) are escaped as well, to %3B, %24, %28 and %29.
  EXPECT_EQ(argv.at(1), "mailto:help@example.com?subject=Feedback&body=Hi%20%26%20bye%3B%20%24%28x%29");
  EXPECT_TRUE(sent.empty()) << "e-mail never reaches the plug-in";
}

}  // namespace
