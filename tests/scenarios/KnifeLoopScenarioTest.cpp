// The whole knife loop, scripted and clicked through the real panels: home, a run to the
// revive offer, the video watched, the run going on to its end, restart, a quick failure, and
// home; the saved record holds the knife's best and last scores and its run counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/AppRun.h"

namespace {

std::string Script() {
  std::ostringstream s;
  s << "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/knife\nwait 1.5\n";
  for (int i = 0; i < 32; ++i) s << "tap 540 1500\nwait 0.8\n";  // evenly spaced: stages clear, then a failure
  s << "wait 0.8\nclick TopUICanvas/TopUI(Clone)/ContinueUI/Rect/Continue\nwait 5\n";
  for (int i = 0; i < 12; ++i) s << "tap 540 1500\nwait 0.1\n";  // knives close together fail soon
  s << "wait 7\ndump over\nclick TopUICanvas/TopUI(Clone)/EndUI/Restart\nwait 1\n";
  for (int i = 0; i < 12; ++i) s << "tap 540 1500\nwait 0.1\n";
  s << "wait 2\nclick TopUICanvas/TopUI(Clone)/EndUI/Button/home\nwait 2\n";
  return s.str();
}

int Saved(const std::string& record, const std::string& field) {
  std::smatch m;
  if (!std::regex_search(record, m, std::regex(" " + field + "=\"(-?[0-9]+)\""))) return -1;
  return std::stoi(m[1]);
}

TEST(KnifeLoopScenarioTest, AVideoedRunEndsRestartsAndGoesHomeWithItsScoresSaved) {
  scenario::AppRun run("knife-loop", Script(), {"--seed", "1"}, 90);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  std::vector<std::string> scenes;
  for (const auto& r : run.Records("scene")) scenes.push_back(r["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Home", "Knife", "Home"}));

  const auto fb = run.Sent("firebaseEvent");
  auto count = [&](const std::string& e) { return std::count(fb.begin(), fb.end(), e); };
  auto at = [&](const std::string& e) { return std::find(fb.begin(), fb.end(), e) - fb.begin(); };
  EXPECT_EQ(count("Video_Re_Knife"), 1);
  EXPECT_EQ(count("PlayEnd_Knife"), 2);  // the videoed run, and the one after restart
  EXPECT_EQ(count("FirstEnd"), 1);
  EXPECT_EQ(count("KnifeFirstEnd"), 1);
  EXPECT_EQ(count("BackHome_Knife"), 1);
  EXPECT_LT(at("Video_Re_Knife"), at("PlayEnd_Knife"));  // the video let the run go on
  EXPECT_EQ(count("EndKnife_Stage1"), 1);                // restart began again at stage 1
  EXPECT_TRUE(run.Dumped("over", "TopUICanvas/TopUI(Clone)/EndUI")["active"].get<bool>());
  // A first player's runs show no advert.
  EXPECT_TRUE(run.Sent("showBigAdWithPlacementInterval").empty());

  const std::string record = scenario::Slurp(run.scratch.dir() / "data" / "Resources" / "Data" / "Config.xml");
  EXPECT_EQ(Saved(record, "KnifePlayingCount"), 2);
  EXPECT_EQ(Saved(record, "lkjhgfdslkjhgfd"), 2);  // runs ended in all
  const int best = Saved(record, "ewqewqewqqw"), last = Saved(record, "qweqweqweqw");
  EXPECT_GT(best, 5);  // the first run's score, past several stages
  EXPECT_GE(last, 0);
  EXPECT_LT(last, best);
  EXPECT_EQ(run.Errors("knife panel"), 0);
}

}  // namespace
