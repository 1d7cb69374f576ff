// The app closed where players close it: on the revive screen, before the end screen.
#include <gtest/gtest.h>

#include <string>

#include "AppRun.h"

using scenario::AppRun;
using scenario::RecordAttribute;
using scenario::Slurp;

namespace {

bool PanelShown(const AppRun& run, const std::string& name) {
  for (const auto& r : run.Records("panel"))
    if (r["name"] == name && r["shown"] == true) return true;
  return false;
}

TEST(QuorbitQuitRun, QuittingOnTheReviveScreenKeepsTheNewBest) {
  // Steady taps strike the first planet and fail a later one; the revive screen then counts
  // down for five seconds, and the run ends inside them.
  std::string script = "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit\nwait 2\n";
  for (int i = 0; i < 60; ++i) script += "tap 540 500\nwait 0.1\n";
  script += "dump revive\n";
  const AppRun run("quit-on-revive", script, {}, 12);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_TRUE(PanelShown(run, "ReviveUI")) << "the taps never failed a planet";
  ASSERT_FALSE(PanelShown(run, "EndUI")) << "the run was meant to end on the revive screen";

  const auto score = run.Dumped("revive", "Canvas/UI/reviveui(Clone)/Score/Score");
  ASSERT_FALSE(score.is_null());
  std::string shown;
  for (const auto& c : score["components"])
    if (c["type"] == "Text") shown = c["fields"]["text"];
  ASSERT_NE(shown, "0") << "a game of no points sets no best";
  const std::string record = Slurp(run.scratch.dir() / "data/Resources/Data/Config.xml");
  EXPECT_EQ(RecordAttribute(record, "BestScore_new"), shown);
  EXPECT_EQ(RecordAttribute(record, "LastScore"), shown);
  EXPECT_EQ(RecordAttribute(record, "GameCount"), "1");
}

}  // namespace
