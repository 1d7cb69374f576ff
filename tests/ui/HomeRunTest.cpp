#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/AppRun.h"

namespace {

using scenario::Slurp;

constexpr const char* kEntries = "Canvas/UI/startui(Clone)/Scroll/Viewport/Content/";

using HomeRun = scenario::AppRun;

TEST(HomeRunTest, AGameNotInTheAppOnlyHintsThenTheFirstChoiceIsReportedOnceAndADoubleTapEntersOnce) {
  HomeRun run("home-entries", std::string("wait 1.5\n") + "click " + kEntries + "knife\nwait 0.1\ndump hinted\n" +
                                  "wait 1\n" + "click " + kEntries + "quorbit\nwait 0.05\n" + "click " + kEntries +
                                  "quorbit\nwait 1\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // The knife game's scene is not part of the app yet: its entry says so and records nothing.
  const auto hint = run.Dumped("hinted", "Canvas/UI/startui(Clone)/hint(Clone)/Des");
  ASSERT_FALSE(hint.is_null());
  EXPECT_NE(hint.dump().find("KNIFE QUORBIT is coming soon."), std::string::npos) << hint.dump();
  EXPECT_EQ(run.Errors("cannot enter"), 0);
  const auto sent = run.Sent("firebaseEvent");
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2),
            (std::vector<std::string>{"FirstStart", "Home_Planet"}));
  const auto analytics = run.Sent("gameAnalyticsEvent");
  ASSERT_GE(analytics.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(analytics.begin(), analytics.begin() + 2),
            (std::vector<std::string>{"Process:FirstChoose:Planet", "ButtonClicked:Button:Home_Planet"}));
  int quorbitLoads = 0;
  for (const auto& r : run.Records("scene")) quorbitLoads += r["name"] == "VexoQuorbit";
  EXPECT_EQ(quorbitLoads, 1);
}

TEST(HomeRunTest, BuyingNoAdsOnHomeSavesItAndLaysOutFourButtons) {
  HomeRun run("home-noads", "wait 1.5\nclick Canvas/UI/startui(Clone)/Button/noads\nwait 0.5\ndump after\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.Sent("purchase").size(), 1u);
  const std::pair<const char*, double> row[] = {{"shezhi", -267}, {"rank", -89}, {"noads", 89}, {"share", 267}};
  for (const auto& [name, x] : row) {
    const auto entry = run.Dumped("after", std::string("Canvas/UI/startui(Clone)/Button/") + name);
    ASSERT_FALSE(entry.is_null()) << name;
    EXPECT_EQ(entry["localPosition"][0].get<double>(), x) << name;
    EXPECT_EQ(entry["localPosition"][1].get<double>(), 86) << name;
  }
  EXPECT_EQ(run.Dumped("after", "Canvas/UI/startui(Clone)/Button/grade")["active"], false);
  const std::string config = Slurp(run.scratch.dir() / "data" / "Resources" / "Data" / "Config.xml");
  EXPECT_NE(config.find("IsNoADS=\"True\""), std::string::npos);
}

TEST(HomeRunTest, SettingsOpensFromHomeAndItsBackButtonReturns) {
  HomeRun run("home-settings",
              "wait 1.5\nclick Canvas/UI/startui(Clone)/Button/shezhi\nwait 0.5\n"
              "click Canvas/UI/setui(Clone)/Down/Back\nwait 0.5\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  std::vector<std::string> panels;
  for (const auto& r : run.trace)
    if (r["kind"] == "panel") panels.push_back(r["name"].get<std::string>() + (r["shown"] ? "+" : "-"));
  EXPECT_EQ(panels, (std::vector<std::string>{"StartUI+", "StartUI-", "SetUI+", "SetUI-", "StartUI+"}));
  EXPECT_EQ(run.Sent("gameAnalyticsEvent"), std::vector<std::string>{"ButtonClicked:UI:Setting_Back"});
}

}  // namespace
