/*
 * Checks which plug-in method each of AnalysisMgr's three event senders uses, what text it passes
 * on and what it logs, both on success and on failure. The fixture installs a RecordingPlugin
 * through PluginScope, so a send lands in plugin.calls, while the log capture holds the matching
 * line. The last case covers the pending charge fields, which involve no plug-in call.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "RecordingPlugin.h"
#include "services/AnalysisMgr.h"

using namespace services_test;
using platform::JavaArgs;
using platform::LogLevel;

namespace {

class AnalysisMgrTest : public ::testing::Test {
 protected:
  // Must stay above plugin: members are initialised in declaration order, and that reference binds
  // to the object this scope creates.
  PluginScope scope;
  RecordingPlugin& plugin = *scope.plugin;
  platform::LogCapture log;
};

TEST_F(AnalysisMgrTest, EachOperationPicksItsChannelAndPrefix) {
  const struct {
    void (*send)(std::string_view);
    const char* name;
    const char* channel;
    const char* sent;
    // Differs from sent only for OnUIFBEvent, whose Fb__ prefix goes to the log and not to the
    // plug-in.
    const char* logged;
  } cases[] = {
      {&AnalysisMgr::OnUIEvent, "UI:Home_Share", "gameAnalyticsEvent", "ButtonClicked:UI:Home_Share",
       "ButtonClicked:UI:Home_Share"},
      {&AnalysisMgr::OnUIEvent, "", "gameAnalyticsEvent", "ButtonClicked:", "ButtonClicked:"},
      {&AnalysisMgr::OnUIEventNew, "Process:PlayEnd:Brick", "gameAnalyticsEvent", "Process:PlayEnd:Brick",
       "Process:PlayEnd:Brick"},
      {&AnalysisMgr::OnUIEventNew, "Process:EndPush\uFF1AKnifeEnd_Tap", "gameAnalyticsEvent",
       "Process:EndPush\uFF1AKnifeEnd_Tap", "Process:EndPush\uFF1AKnifeEnd_Tap"},
      {&AnalysisMgr::OnUIFBEvent, "FirstOpen", "firebaseEvent", "FirstOpen", "Fb__FirstOpen"},
      {&AnalysisMgr::OnUIFBEvent, "", "firebaseEvent", "", "Fb__"},
  };
  for (const auto& c : cases) {
    // One fixture serves the whole table, so without clearing, the counts of one below would
    // include earlier rows.
    plugin.calls.clear();
    log.Clear();
    c.send(c.name);
    ASSERT_EQ(plugin.calls.size(), 1u) << c.name;
    EXPECT_EQ(plugin.calls[0].method, c.channel) << c.name;
    EXPECT_EQ(plugin.calls[0].args, (JavaArgs{std::string(c.sent)})) << c.name;
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_EQ(log.Lines()[0].text, c.logged) << c.name;
  }
}

TEST_F(AnalysisMgrTest, AFailedSendIsLoggedUnderTheOperationAndGoesNoFurther) {
  // RecordingPlugin throws a JavaException for these names, and the senders have to catch it
  // themselves.
  plugin.failing = {"gameAnalyticsEvent", "firebaseEvent"};
  EXPECT_NO_THROW(AnalysisMgr::OnUIEvent("UI:Home_Rate"));
  EXPECT_NO_THROW(AnalysisMgr::Inst().OnUIEventNew("Process:First:Open"));
  EXPECT_NO_THROW(AnalysisMgr::OnUIFBEvent("FirstOpen"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error when calling AnalysisMgr.OnUIEvent:no plug-in method"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error when calling AnalysisMgr.OnUIEventNew:"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error when calling AnalysisMgr.OnUIFBEvent:"));
  // The Info line belongs to a successful send, so a failed one must not leave it behind.
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Fb__"));
}

TEST_F(AnalysisMgrTest, AChargeSuccessClearsThePendingRequest) {
  AnalysisMgr& mgr = AnalysisMgr::Inst();
  mgr.mChargeRequestItemID = "noads";
  mgr.mChargeRequestOrderID = "order-17";
  mgr.OnAnalysisSDKChargeSucess("anything");
  EXPECT_TRUE(mgr.mChargeRequestItemID.empty());
  EXPECT_TRUE(mgr.mChargeRequestOrderID.empty());
  EXPECT_TRUE(plugin.calls.empty());
}

}  // namespace
