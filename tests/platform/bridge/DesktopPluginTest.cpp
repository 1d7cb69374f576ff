/*
 * Drives the desktop plug-in through its Java-style static calls and checks what a game would
 * notice: results and refusals by signature, replies, ad timing, purchases, the records kept in
 * its folder, and network time. A test typically sets options with Set, subscribes a handler to a
 * numeric id, makes the call and then runs frames, because replies arrive on a later frame. Some
 * tests install a second plug-in to act as a new start of the game, and must then subscribe again.
 * The windowed fixture at the end has the plug-in ask the player through overlays.
 */
#include <cmath>
#include <fstream>
#include <future>

#include "BridgeFixture.h"
#include "platform/bridge/PluginFiles.h"
#include "platform/driver/Trace.h"
#include "platform/files/BackgroundWrites.h"
#include "platform/files/Files.h"
#include "platform/time/DeviceClock.h"

using bridge_test::BridgeTest;
using bridge_test::Inbox;
using bridge_test::Received;
using platform::JavaArgs;
using platform::JavaException;
using platform::JavaResult;
using platform::JavaResultKind;

namespace {

struct CallCase {
  const char* method;
  JavaArgs args;
  // The result the caller asks for is part of the signature: getLocalLanguage asked for an Int is
  // refused.
  JavaResultKind kind;
  // The type counts in the comparison as well as the value, so an int32_t 0 does not match an
  // int64_t 0.
  JavaResult expected;  // monostate: must throw
  // This flag decides, not the monostate: a Void call that succeeds expects monostate too, and
  // with the flag set `expected` is not looked at.
  bool throws = false;
};

class DesktopPluginTest : public BridgeTest {};

TEST_F(DesktopPluginTest, AnswersEachMethodOfItsCatalogueByItsSignatureAndNothingElse) {
  // The C++ type of an argument picks the Java type: 30 is an int and int64_t{30} a long, so
  // vibrate takes the second and refuses the first. In the same way 1.0f is a float and 2.5 a
  // double.
  const std::vector<CallCase> cases = {
      {"showBanner", {}, JavaResultKind::Void, std::monostate{}},
      {"getBannerHeightPx", {}, JavaResultKind::Int, int32_t{0}},
      {"getFrieBaseCfgLong", {std::string("Bigend_switch")}, JavaResultKind::Long, int64_t{0}},
      {"getLocalLanguage", {}, JavaResultKind::String, std::string()},
      {"initNativeAds", {std::string("unit"), 1000, 700, 1.0f}, JavaResultKind::Void, std::monostate{}},
      {"mixPanelSetPeoplePropertyDouble", {std::string("a"), 2.5}, JavaResultKind::Void, std::monostate{}},
      {"setIsUseLoadingView", {true}, JavaResultKind::Void, std::monostate{}},
      {"vibrate", {int64_t{30}}, JavaResultKind::Void, std::monostate{}},
      {"getGSGameData",
       {std::string("k"), std::string("n"), std::string("v"), platform::JavaNull{}, platform::JavaNull{}},
       JavaResultKind::Void, std::monostate{}},
      // What a device's JVM would refuse: a wrong kind, a missing argument, a wrong result, no such method.
      {"vibrate", {30}, JavaResultKind::Void, {}, true},
      {"purchase", {std::string("id")}, JavaResultKind::Void, {}, true},
      {"getLocalLanguage", {}, JavaResultKind::Int, {}, true},
      {"showBaner", {}, JavaResultKind::Void, {}, true},
      {"startNotification_1", {1, 2, 3, 4, std::string("t"), std::string("c")}, JavaResultKind::Void, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    auto& classes = platform::AndroidClasses::Current();
    if (c.throws) {
      EXPECT_THROW(classes.CallStatic(platform::kAdPluginClass, c.method, c.args, c.kind), JavaException);
    } else {
      EXPECT_EQ(classes.CallStatic(platform::kAdPluginClass, c.method, c.args, c.kind), c.expected);
    }
  }
  // The host activity adds only its notification slots.
  EXPECT_NO_THROW(platform::AndroidClasses::Current().CallStatic(
      "com.example.Activity", "startNotification_2", {1, 2, 3, 4, std::string("t"), std::string("c")},
      JavaResultKind::Void));
  // The class counts as well as the method: the same call is accepted above on the plug-in's own
  // class.
  EXPECT_THROW(platform::AndroidClasses::Current().CallStatic("com.example.Activity", "showBanner", {},
                                                              JavaResultKind::Void),
               JavaException);
}

TEST_F(DesktopPluginTest, RecordsEveryCallAsBridgeTraceWithTypedArguments) {
  const auto file = dir_ / "trace.jsonl";
  platform::TraceWriter writer;
  ASSERT_TRUE(writer.Open(file, nullptr));
  platform::Trace::Install(&writer);
  plugin.CallStatic("initRewardVideoWithPlacement",
                    {std::vector<std::string>{"revive"}, std::vector<std::string>{"abc"}, 1});
  plugin.CallStatic("vibrate", {int64_t{30}});
  // Taken out while the writer still exists, since the writer ends with this test and later calls
  // must not reach it.
  platform::Trace::Install(nullptr);
  writer.Flush();
  std::ifstream in(file);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
  EXPECT_EQ(a["kind"], "bridge");
  EXPECT_EQ(a["op"], "initRewardVideoWithPlacement");
  EXPECT_EQ(a["args"], nlohmann::json::parse(R"([["revive"],["abc"],1])"));
  // The long is written as a plain number, with no mark of its Java type.
  EXPECT_EQ(b["args"], nlohmann::json::parse("[30]"));
}

// A call's record is written straight from its arguments, with the bytes the trace writes for
// the same values as JSON; a call the plug-in refuses is recorded too.
TEST_F(DesktopPluginTest, ABridgeRecordReadsAsItsArgumentsWrittenAsJson) {
  // Values that are awkward to write: a quote, a newline and a byte that is not UTF-8, a number
  // beyond 32 bits (1 << 40 is 1099511627776), a float whose double value is not quite 0.1, a NaN,
  // for which JSON has no number, and an empty list.
  const JavaArgs args = {std::string("q\"uote\n\xff"), -7, int64_t{1} << 40, 0.1f, 2.0000004, std::nan(""), true,
                         platform::JavaNull{}, std::vector<std::string>{}, std::vector<std::string>{"a", "b\\"}};
  const auto file = dir_ / "trace.jsonl";
  {
    // The inner scope ends the writer, so both lines are in the file before it is read.
    platform::TraceWriter writer;
    ASSERT_TRUE(writer.Open(file, nullptr));
    platform::Trace::Install(&writer);
    EXPECT_THROW(plugin.CallStatic("noSuchMethod", args), JavaException);
    platform::Trace::Install(nullptr);
    // The ordered kind keeps op before args. Plain json sorts its keys, which would put args
    // first, and the lines could not match.
    nlohmann::ordered_json fields;
    fields["op"] = "noSuchMethod";
    fields["args"] = platform::ToJson(args);
    // For the lines to be equal, the record of the refused call must carry these same two zeros;
    // no frame has run before it.
    writer.Write(0, 0, "bridge", fields);
  }
  std::ifstream in(file);
  std::string written, asJson;
  std::getline(in, written);
  std::getline(in, asJson);
  EXPECT_EQ(written, asJson);
}

TEST_F(DesktopPluginTest, CallsBackOnlyToTheReceiverRegisteredForTheId) {
  Set("purchase", "success");
  plugin.CallStatic("purchase", {std::string("noads"), 0});  // nobody listens to purchases yet
  Frames(2);
  EXPECT_TRUE(Inbox().empty());

  // Subscribing does not bring up the purchase made before it: one message is expected below, not
  // two.
  Subscribe(2, "OnA");
  plugin.CallStatic("purchase", {std::string("noads"), 0});
  EXPECT_TRUE(Inbox().empty()) << "replies wait for the next frame";
  Frames();
  ASSERT_EQ(Inbox().size(), 1u);
  EXPECT_EQ(Inbox()[0].first, "OnA");
}

TEST_F(DesktopPluginTest, AnswersConsentOncePerStartWithTheSetAnswer) {
  Set("consent", "1,https://example.com/privacy,https://example.com/vendors");
  Subscribe(68, "OnA");
  // This is still the same start, so the second subscription gets no answer of its own, nor does
  // it redirect the one on its way to OnA.
  Subscribe(68, "OnB");
  Frames(2);
  EXPECT_EQ(Inbox(), (Received{{"OnA", "1,https://example.com/privacy,https://example.com/vendors"}}));
}

TEST_F(DesktopPluginTest, ConsentAnswerDefaultsToNoDialogNeeded) {
  Subscribe(68, "OnA");
  Frames();
  EXPECT_EQ(Inbox(), (Received{{"OnA", "0"}}));
}

// ---- ads ----

int Available(platform::JavaClass& plugin, const char* placement, int interval) {
  // Gives 1 when the placement is loaded and the interval, in seconds, has passed since the last
  // ad opened, and 0 otherwise. An interval of 0 leaves loading as the condition.
  return plugin.CallStaticInt("isBigAdAvailableWithPlacementInterval", {std::string(placement), interval});
}

TEST_F(DesktopPluginTest, InterstitialIsReadyAfterLoadingShowsForItsLengthAndKeepsItsSpacing) {
  Set("load-seconds", "1");
  Set("ad-seconds", "2");
  // Id 6 hears the ad open and id 7 hears it close, two seconds later with the length set above.
  Subscribe(6, "OnA");
  Subscribe(7, "OnB");
  plugin.CallStatic("initIntersitialWithPlacement",
                    {std::vector<std::string>{"startGame"}, std::vector<std::string>{"unit"}, 1});
  Run(0.5);
  EXPECT_EQ(Available(plugin, "startGame", 10), 0);
  // A placement that was not named at init is not ready, even with no spacing asked for.
  EXPECT_EQ(Available(plugin, "other", 0), 0);
  // 0.5 + 0.6 = 1.1 s, just past the one second of loading.
  Run(0.6);
  ASSERT_EQ(Available(plugin, "startGame", 10), 1);

  plugin.CallStatic("showBigAdWithPlacementInterval", {std::string("startGame"), 10});
  Frames();
  EXPECT_EQ(Inbox(), (Received{{"OnA", ""}}));
  // With the frame before it this comes to about 1.92 s of the ad's 2 s; the next 0.2 s go past
  // the end.
  Run(1.9);
  EXPECT_EQ(Inbox().size(), 1u) << "still on screen";
  Run(0.2);
  EXPECT_EQ(Inbox(), (Received{{"OnA", ""}, {"OnB", ""}}));

  // Loaded again, but ten seconds must pass since the last one opened.
  Run(1.5);
  EXPECT_EQ(Available(plugin, "startGame", 0), 1);
  EXPECT_EQ(Available(plugin, "startGame", 10), 0);
  // About 3.6 s have passed since the last opening, against the 10 asked for, so this call shows
  // nothing and adds no message.
  plugin.CallStatic("showBigAdWithPlacementInterval", {std::string("startGame"), 10});
  Frames();
  EXPECT_EQ(Inbox().size(), 2u);
  // 3.6 s, one frame and 6.5 s make about 10.1 s since the ad opened. The call refused above did
  // not start the spacing again.
  Run(6.5);
  EXPECT_EQ(Available(plugin, "startGame", 10), 1);
}

TEST_F(DesktopPluginTest, ReadinessSwitchesKeepAdsFromLoading) {
  Set("interstitial-ready", "0");
  Set("video-ready", "0");
  plugin.CallStatic("initIntersitialWithAny", {std::vector<std::string>{"unit"}});
  plugin.CallStatic("initRewardVideoWithPlacement",
                    {std::vector<std::string>{"revive"}, std::vector<std::string>{"unit"}, 1});
  // Well past the default loading time, which the rewarded video test below sees finished within
  // 1.1 s.
  Run(3);
  EXPECT_EQ(plugin.CallStaticInt("isBigAdAvailable", {}), 0);
  EXPECT_EQ(plugin.CallStaticInt("ifSucFetchIncentivizedVideoWithPlacement", {std::string("revive")}), 0);
  // The switch is looked at when readiness is asked for: the answer changes at once, with no frame
  // run and no second init.
  Set("video-ready", "1");
  EXPECT_EQ(plugin.CallStaticInt("ifSucFetchIncentivizedVideoWithPlacement", {std::string("revive")}), 1);
}

struct VideoCase {
  const char* outcome;
  bool loaded;
  const char* handler;
  double seconds;  // until the answer
};

TEST_F(DesktopPluginTest, RewardedVideoReportsItsOutcomeWithItsTag) {
  // With no window to ask in, "ask" ends as "finish" does. A video that was not loaded goes to the
  // failure handler without the three seconds, even when the outcome is set to "finish".
  const VideoCase cases[] = {
      {"finish", true, "OnA", 3}, {"defeat", true, "OnB", 3}, {"ask", true, "OnA", 3}, {"finish", false, "OnB", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + (c.loaded ? " loaded" : " not loaded"));
    // A new plug-in for each case, or the video loaded by the earlier cases could still be ready
    // in the last one, which needs it not loaded.
    platform::AndroidClasses::Install(std::make_unique<platform::DesktopPlugin>());
    Inbox().clear();
    Set("video-outcome", c.outcome);
    Subscribe(10, "OnA");
    Subscribe(11, "OnB");
    if (c.loaded)
      plugin.CallStatic("initRewardVideoWithPlacement",
                        {std::vector<std::string>{"revive"}, std::vector<std::string>{"unit"}, 1});
    Run(1.1);
    plugin.CallStatic("showIncentivizedVideoWithPlacement", {std::string("revive")});
    if (c.seconds > 0) {
      // Stops at 2.9 s, when nothing may have come yet; the 0.2 s below then pass the 3 s mark.
      Run(c.seconds - 0.1);
      EXPECT_TRUE(Inbox().empty());
    }
    Run(0.2);
    EXPECT_EQ(Inbox(), (Received{{c.handler, "revive"}}));
  }
}

// ---- purchases ----

std::vector<std::string> Pieces(const std::string& reply) {
  // Splits a reply at its separators of five colons and keeps empty pieces: "a:::::b" gives "a"
  // and "b", and a reply without a separator comes back as one piece.
  std::vector<std::string> out;
  for (size_t at = 0;;) {
    const size_t next = reply.find(":::::", at);
    // At the last piece `next` is npos, so the length is larger than what is left, and substr cuts
    // it to the end of the text.
    out.push_back(reply.substr(at, next - at));
    if (next == std::string::npos) return out;
    at = next + 5;
  }
}

TEST_F(DesktopPluginTest, PurchaseRepliesInSixPiecesWithTheSetAnswer) {
  Subscribe(2, "OnA");
  const std::pair<const char*, const char*> cases[] = {{"success", "1"}, {"fail", "0"}};
  for (const auto& [answer, flag] : cases) {
    Inbox().clear();
    Set("purchase", answer);
    plugin.CallStatic("purchase", {std::string("com.example.noads"), 0});
    Frames();
    ASSERT_EQ(Inbox().size(), 1u) << answer;
    const auto pieces = Pieces(Inbox()[0].second);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0], "com.example.noads");
    EXPECT_EQ(pieces[1], flag);
    // The third piece is 0 for a purchase and 1 for a restored product, as the restore test shows.
    EXPECT_EQ(pieces[2], "0");
    for (const auto& p : pieces) EXPECT_FALSE(p.empty());
  }
  Inbox().clear();
  Set("purchase", "none");
  plugin.CallStatic("purchase", {std::string("com.example.noads"), 0});
  // A reply takes one frame; the extra ones give an unwanted one time to show up.
  Frames(3);
  EXPECT_TRUE(Inbox().empty());
}

TEST_F(DesktopPluginTest, RestoreRepliesForOwnedProductsAcrossStarts) {
  Subscribe(2, "OnA");
  // gold.forever is bought with a 1 just as coins is, and stays owned because it is declared here.
  // The product bought with a 0 stays owned without being declared.
  plugin.CallStatic("declareNoneConsumableProducts", {std::vector<std::string>{"gold.forever"}, 1});
  // With no "purchase" setting the purchase goes through, which the restore below depends on.
  plugin.CallStatic("purchase", {std::string("com.example.noads"), 0});
  plugin.CallStatic("purchase", {std::string("gold.forever"), 1});
  plugin.CallStatic("purchase", {std::string("coins"), 1});  // consumed, nothing to restore
  Frames();

  // What is owned has to be kept outside the plug-in object, since this one took no part in the
  // purchases.
  platform::AndroidClasses::Install(std::make_unique<platform::DesktopPlugin>());  // a new start
  Inbox().clear();
  Subscribe(2, "OnA");
  plugin.CallStatic("restorePurchase", {});
  Frames();
  ASSERT_EQ(Inbox().size(), 2u);
  // A set, because the order of the restored products is not part of the check.
  std::set<std::string> restored;
  for (const auto& [method, reply] : Inbox()) {
    const auto pieces = Pieces(reply);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[1], "1");
    EXPECT_EQ(pieces[2], "1");
    restored.insert(pieces[0]);
  }
  EXPECT_EQ(restored, (std::set<std::string>{"com.example.noads", "gold.forever"}));
}

// ---- records ----

TEST_F(DesktopPluginTest, KeepsEventsScoresNotificationsAndTheLastShareInItsFolder) {
  plugin.CallStatic("gameAnalyticsEvent", {std::string("UI:Home")});
  plugin.CallStatic("tenjinEventWithValue", {std::string("Level"), 3});
  // The higher score comes first, so that best (12) and last (7) end up different.
  plugin.CallStatic("submitScoreToCatagory", {12, std::string("board")});
  plugin.CallStatic("submitScoreToCatagory", {7, std::string("board")});
  // The third argument is kept as the hour. The second startNotification replaces the first, 10
  // giving way to 11, while startNotification_1 has a slot of its own, so two notifications
  // remain.
  plugin.CallStatic("startNotification", {1000, -1, 10, 32, std::string("Title"), std::string("Text")});
  plugin.CallStatic("startNotification", {1000, -1, 11, 32, std::string("Title"), std::string("Later")});
  platform::AndroidClasses::Current().CallStatic(
      "com.example.Activity", "startNotification_1", {1000, -1, 12, 32, std::string("Title"), std::string("Noon")},
      JavaResultKind::Void);
  plugin.CallStatic("shareApp", {std::string("one"), std::string("a.png"), std::string("pkg"), std::string("1")});
  plugin.CallStatic("shareApp", {std::string("two"), std::string("b.png"), std::string("pkg"), std::string("1")});

  const auto folder = dir_ / "plugin";
  std::ifstream events(folder / "events.jsonl");
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(events, line)) lines.push_back(nlohmann::json::parse(line));
  // The two event calls are the whole of this file; scores, notifications and shares go to files
  // of their own.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"op":"gameAnalyticsEvent","args":["UI:Home"]})"));
  EXPECT_EQ(lines[1]["args"], nlohmann::json::parse(R"(["Level",3])"));

  EXPECT_EQ(platform::PluginFiles::Read("scores.json", nlohmann::ordered_json::object())["board"],
            nlohmann::ordered_json::parse(R"({"best":12,"last":7})"));
  const auto notifications = platform::PluginFiles::Read("notifications.json", nlohmann::ordered_json::array());
  ASSERT_EQ(notifications.size(), 2u) << "the same slot is replaced";
  EXPECT_EQ(notifications[0]["hour"], 11);
  EXPECT_EQ(notifications[1]["op"], "startNotification_1");
  EXPECT_EQ(platform::PluginFiles::Read("share.json", nlohmann::ordered_json::object())["text"], "two");
}

// A game's end writes the leaderboard: off the main thread, yet a read right after a write
// sees it, and the writer's stop leaves every record on disk in the order written. An event
// the writer cannot spell (not UTF-8) is logged and skipped.
TEST_F(DesktopPluginTest, RecordsWrittenInTheBackgroundAddUpAndAllLandBeforeTheStop) {
  platform::LogCapture log;
  platform::BackgroundWrites::Start();
  std::promise<void> diskFree;
  // This job holds up the writer until diskFree is set, so the records below wait behind it. That
  // makes the check for a missing scores file certain and not a matter of timing.
  platform::BackgroundWrites::Post([busy = diskFree.get_future().share()] { busy.wait(); });  // a slow disk
  plugin.CallStatic("submitScoreToCatagory", {12, std::string("board")});
  plugin.CallStatic("submitScoreToCatagory", {7, std::string("board")});
  plugin.CallStatic("gameAnalyticsEvent", {std::string("UI:One")});
  plugin.CallStatic("gameAnalyticsEvent", {std::string("UI:\xff")});
  plugin.CallStatic("gameAnalyticsEvent", {std::string("UI:Two")});
  const auto folder = dir_ / "plugin";
  EXPECT_FALSE(std::filesystem::exists(folder / "scores.json"));  // the caller went on at once
  const auto expected = nlohmann::ordered_json::parse(R"({"best":12,"last":7})");
  EXPECT_EQ(platform::PluginFiles::Read("scores.json", nlohmann::ordered_json::object())["board"], expected);

  // This must come before Stop, which waits for the queued writes and would otherwise wait for a
  // job that cannot end.
  diskFree.set_value();
  platform::BackgroundWrites::Stop();
  // Read straight from the disk and not through PluginFiles, which also sees writes that are still
  // waiting.
  EXPECT_EQ(nlohmann::json::parse(platform::Files::ReadAll(folder / "scores.json").value_or("{}"))["board"],
            nlohmann::json(expected));
  std::ifstream events(folder / "events.jsonl");
  std::string first, second;
  std::getline(events, first);
  std::getline(events, second);
  EXPECT_NE(first.find("UI:One"), std::string::npos);
  // UI:Two is on the second line, so the skipped event left no empty or broken line between the
  // two.
  EXPECT_NE(second.find("UI:Two"), std::string::npos);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot record in"));
}

TEST_F(DesktopPluginTest, DamagedRecordIsLoggedAndStartedAfresh) {
  // The plug-in has written nothing yet, so the test makes the folder for the damaged file itself.
  std::filesystem::create_directories(dir_ / "plugin");
  std::ofstream(dir_ / "plugin" / "scores.json") << "{ not json";
  platform::LogCapture log;
  plugin.CallStatic("submitScoreToCatagory", {5, std::string("board")});
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "damaged"));
  EXPECT_EQ(platform::PluginFiles::Read("scores.json", nlohmann::ordered_json::object())["board"]["best"], 5);
}

// ---- network time ----

TEST_F(DesktopPluginTest, NetworkTimeFollowsItsSetting) {
  const auto start = platform::DateTime::FromUnixSeconds(1'700'000'000);
  // The clock is shared by the whole process and the fixture does not reset it, so the previous
  // one is kept and put back at the end.
  auto previous = platform::DeviceClock::Install(std::make_unique<platform::ManualDeviceClock>(start));
  // With no setting the device clock answers, here held still at the start time.
  EXPECT_EQ(plugin.CallStaticLong("getNetUTCTimeSec", {}), 1'700'000'000);
  Set("net-time", "off");
  EXPECT_EQ(plugin.CallStaticLong("getRealNetUTCTimeSec", {}), 0);
  Set("net-time", "1000");
  EXPECT_EQ(plugin.CallStaticLong("getNetUTCTimeSec", {}), 1000);
  Run(2.5);
  // A number sets a clock that moves on with game time: 1000 and 2.5 s read as 1002, the fraction
  // cut off, though the device clock has not moved.
  EXPECT_EQ(plugin.CallStaticLong("getNetUTCTimeSec", {}), 1002);
  {
    platform::LogCapture log;
    // Neither "off" nor a number, so the fault is logged and the device clock answers again.
    Set("net-time", "soon");
    EXPECT_EQ(plugin.CallStaticLong("getNetUTCTimeSec", {}), 1'700'000'000);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "net-time"));
  }
  platform::DeviceClock::Install(std::move(previous));
}

// ---- a window ----

class WindowedPluginTest : public BridgeTest {
 protected:
  WindowedPluginTest() : BridgeTest(true) {}
};

TEST_F(WindowedPluginTest, AsksThePlayerOnOverlays) {
  Subscribe(2, "OnA");
  Subscribe(11, "OnB");
  plugin.CallStatic("purchase", {std::string("noads"), 0});
  // The overlay is there as soon as the call returns, before a frame has run.
  auto overlay = plugin_->Overlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->buttons, (std::vector<std::string>{"Buy", "Cancel"}));
  // Buttons are pressed by their text. The overlay goes at once, but the reply still waits for the
  // next frame.
  plugin_->Press("Cancel");
  EXPECT_FALSE(plugin_->Overlay());
  Frames();
  ASSERT_EQ(Inbox().size(), 1u);
  EXPECT_EQ(Pieces(Inbox()[0].second)[1], "0");

  plugin.CallStatic("initRewardVideoWithPlacement",
                    {std::vector<std::string>{"revive"}, std::vector<std::string>{"unit"}, 1});
  Run(1.1);
  plugin.CallStatic("showIncentivizedVideoWithPlacement", {std::string("revive")});
  Run(1);
  overlay = plugin_->Overlay();
  ASSERT_TRUE(overlay);
  // One second of a three-second video. The tolerance leaves room for a few frames, each worth
  // about 0.006 of the progress.
  EXPECT_NEAR(overlay->progress, 1.0 / 3, 0.02);
  // Skipping counts as not having watched: the answer goes to id 11, with the placement as its
  // text.
  plugin_->Press("Skip");
  Frames();
  EXPECT_EQ(Inbox().back(), (std::pair<std::string, std::string>{"OnB", "revive"}));
}

}  // namespace
