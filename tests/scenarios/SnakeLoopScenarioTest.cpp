// The whole snake loop, scripted and clicked through the real panels: home, a death, the revive
// video watched, the shielded snake back 25 units lower, a second death and the end panel,
// restart, a death with the offer declined, and home, whose snake entry shows the run's best
// and last scores. The same script cut short after each step, from the same record, seed and
// clock, leaves the saved record as it stood at that step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "scenarios/AppRun.h"

namespace {

using scenario::AppRun;
using scenario::RecordAttribute;
using scenario::Slurp;

const std::string kEntry = "Canvas/UI/startui(Clone)/Scroll/Viewport/Content/snake";

// Untouched, the snake climbs the middle column, and every barrier row spans all five columns:
// within a few rows a block outweighs a snake of five, so each run ends without steering.
struct Step {
  const char* name;
  const char* script;
};
const Step kSteps[] = {
    {"revived",
     "plugin video-outcome finish\nplugin ad-seconds 3\n"
     "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/snake\n"
     "wait 7.5\ndump offer\n"                          // dead at 7.5 s, the offer up
     "click Canvas/ReviveUI/Revive\nwait 3.4\ndump revived\n"},  // the video ends at 12.37 s
    {"end1", "wait 12\ndump end1\n"},  // dead again at 20.55 s: the end panel at once
    {"restarted", "click Canvas/EndUI/Restart\nwait 1.5\n"},
    // Dead at 35 s: decline shows from 37.35 s, the ring runs out at 40.35 s.
    {"end2", "wait 12.5\nclick Canvas/ReviveUI/NoThanks\nwait 1\ndump end2\n"},
    {"home", "click Canvas/EndUI/Home\nwait 2\ndump home\n"},
};

// A record from a first start, with the snake unlocked and an earlier run's scores.
void PrepareRecord(const std::filesystem::path& data) {
  scenario::Scratch setup("snake-loop-setup");
  const auto first = scenario::RunVexo(
      {"--headless", "--seconds", "1", "--clock", "2026-06-01T10:00:00Z", "--data-dir", data.string()}, setup.dir());
  ASSERT_EQ(first.status, 0) << first.err;
  const auto file = data / "Resources/Data/Config.xml";
  std::string text = Slurp(file);
  for (const auto& [from, to] : {std::pair{"SnakeUnlockedState=\"0\"", "SnakeUnlockedState=\"1\""},
                                 std::pair{"BESTSCORE=\"0\"", "BESTSCORE=\"30\""},
                                 std::pair{"LASTSCORE=\"0\"", "LASTSCORE=\"7\""}}) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, std::string(from).size(), to);
  }
  std::ofstream(file, std::ios::binary) << text;
}

std::string TextOf(const AppRun& run, const std::string& dump, const std::string& path) {
  const nlohmann::json entry = run.Dumped(dump, path);
  for (const auto& c : entry["components"])
    if (c["type"] == "Text") return c["fields"]["text"];
  return "(no text at " + path + ")";
}

TEST(SnakeLoopScenarioTest, ReviveEndRestartAndHomeWithTheRecordRightAfterEachStep) {
  scenario::Scratch seed("snake-loop-record");
  PrepareRecord(seed.dir() / "data");
  if (HasFatalFailure()) return;

  // Each step's run plays the script up to the end of that step; they go side by side.
  std::vector<std::unique_ptr<AppRun>> runs;
  std::string script;
  for (const Step& step : kSteps) {
    script += step.script;
    runs.push_back(std::make_unique<AppRun>(std::string("snake-loop-") + step.name, script,
                                            std::vector<std::string>{"--seed", "1", "--clock", "2026-06-01T10:00:00Z"},
                                            60, AppRun::Deferred{}));
    std::filesystem::copy(seed.dir() / "data", runs.back()->Data(), std::filesystem::copy_options::recursive);
    runs.back()->Start();
  }
  for (auto& run : runs) run->Finish();
  for (const auto& run : runs) ASSERT_EQ(run->result.status, 0) << run->scratch.dir() << "\n" << run->result.err;
  const AppRun& whole = *runs.back();

  std::vector<std::string> scenes;
  for (const auto& r : whole.Records("scene")) scenes.push_back(r["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Home", "Snake", "Snake", "Home"}));
  EXPECT_EQ(whole.Errors(""), 0);

  const auto ga = whole.Sent("gameAnalyticsEvent"), fb = whole.Sent("firebaseEvent");
  auto count = [](const std::vector<std::string>& events, const std::string& e) {
    return std::count(events.begin(), events.end(), e);
  };
  std::vector<int> scores;  // each run's score as its end reported it
  for (const auto& e : ga)
    if (e.starts_with("Process:End:Brick:")) scores.push_back(std::stoi(e.substr(18)));
  ASSERT_EQ(scores.size(), 2u) << "the revived run and the one after restart end once each";
  const int best = scores[0], last = scores[1];
  ASSERT_GT(best, 30) << "the videoed run is meant to beat the stored best";
  ASSERT_LT(last, best);
  EXPECT_EQ(whole.Sent("showIncentivizedVideoWithPlacement"), std::vector<std::string>{"revive"});
  EXPECT_EQ(count(fb, "Video_Re_Brick"), 1);
  EXPECT_EQ(count(fb, "Video_Re_Show_Brick"), 2) << "each run offers its one revive";
  EXPECT_EQ(count(fb, "BrickFirstEnd"), 1);
  EXPECT_EQ(count(fb, "BackHome_Brick"), 1);
  // The first run end of the app's start shows the advert; the next, within a minute of it, none.
  EXPECT_EQ(whole.Sent("showBigAdWithPlacementInterval"), std::vector<std::string>{"startGame"});

  // The offer at the first death; after the video the panels are gone, and the shielded snake
  // starts 25 units below the length label's last place (it has climbed two frames since; the
  // label rides 0.9 above the head).
  EXPECT_TRUE(whole.Dumped("offer", "Canvas/ReviveUI")["active"].get<bool>());
  EXPECT_FALSE(whole.Dumped("revived", "Canvas/ReviveUI")["active"].get<bool>());
  EXPECT_FALSE(whole.Dumped("revived", "Canvas/EndUI")["active"].get<bool>());
  EXPECT_TRUE(whole.Dumped("revived", "Snake/PartAmount/Shield")["active"].get<bool>());
  const double drop = whole.Dumped("revived", "Snake/PartAmount")["position"][1].get<double>() - 0.9 -
                      whole.Dumped("offer", "Snake/PartAmount")["position"][1].get<double>();
  EXPECT_GT(drop, -25);
  EXPECT_LT(drop, -24);

  // The end panels: the best they had to beat, and the new-best mark only on the first.
  struct Shown {
    const char* dump;
    std::string newBest, score, bestToBeat;
  };
  for (const Shown& s : {Shown{"end1", "NEW BEST", std::to_string(best), "30"},
                         Shown{"end2", "", std::to_string(last), std::to_string(best)}}) {
    SCOPED_TRACE(s.dump);
    EXPECT_TRUE(whole.Dumped(s.dump, "Canvas/EndUI")["active"].get<bool>());
    EXPECT_EQ(TextOf(whole, s.dump, "Canvas/EndUI/Result/NewBest"), s.newBest);
    EXPECT_EQ(TextOf(whole, s.dump, "Canvas/EndUI/Result/Score"), s.score);
    EXPECT_EQ(TextOf(whole, s.dump, "Canvas/EndUI/Best/Value"), s.bestToBeat);
  }
  EXPECT_EQ(TextOf(whole, "home", kEntry + "/Best"), std::to_string(best));
  EXPECT_EQ(TextOf(whole, "home", kEntry + "/Last"), std::to_string(last));

  // The record after each step: a death and a revive save no scores; a run's end saves them
  // with the day's advert flags; a restart counts a run.
  struct Saved {
    std::string playTimes, best, last, dayFlags;
  };
  const Saved expected[] = {
      {"1", "30", "7", "False"},
      {"1", std::to_string(best), std::to_string(best), "True"},
      {"2", std::to_string(best), std::to_string(best), "True"},
      {"2", std::to_string(best), std::to_string(last), "True"},
      {"2", std::to_string(best), std::to_string(last), "True"},
  };
  static_assert(std::size(expected) == std::size(kSteps));
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(kSteps[i].name);
    const std::string record = Slurp(runs[i]->Data() / "Resources/Data/Config.xml");
    EXPECT_EQ(RecordAttribute(record, "BrickPlayTimes"), expected[i].playTimes);
    EXPECT_EQ(RecordAttribute(record, "BESTSCORE"), expected[i].best);
    EXPECT_EQ(RecordAttribute(record, "LASTSCORE"), expected[i].last);
    EXPECT_EQ(RecordAttribute(record, "TodayFirstShowAds"), expected[i].dayFlags);
    EXPECT_EQ(RecordAttribute(record, "TodayFirstShouldAds"), expected[i].dayFlags);
  }
}

}  // namespace
