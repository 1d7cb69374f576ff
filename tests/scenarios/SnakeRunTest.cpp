// The snake game from the home screen to the snake's death and back home, on a record whose
// snake entry is unlocked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.h"

using scenario::RecordAttribute;
using scenario::Slurp;

namespace {

std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::istringstream lines(Slurp(file));
  for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(SnakeRun, FromTheHomeEntryToTheSnakesDeathAndBackHomeWithTheBestKept) {
  scenario::Scratch scratch("snake-run");
  const std::string data = (scratch.dir() / "data").string();
  const std::filesystem::path record = scratch.dir() / "data/Resources/Data/Config.xml";
  // A first start writes the record; the snake is then unlocked in it, as 22 hours later.
  auto first = scenario::RunVexo({"--headless", "--seconds", "1", "--data-dir", data}, scratch.dir());
  ASSERT_EQ(first.status, 0) << first.err;
  std::string text = Slurp(record);
  const std::string locked = "SnakeUnlockedState=\"0\"";
  ASSERT_NE(text.find(locked), std::string::npos);
  text.replace(text.find(locked), locked.size(), "SnakeUnlockedState=\"1\"");
  std::ofstream(record) << text;

  // Steer right, then hard left; a snake of five that is never fed dies within half a minute.
  const std::string script =
      "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/snake\nwait 2\n"
      "drag 540 1500 800 1500 0.5\nwait 2\ndrag 800 1500 300 1500 0.8\nwait 25\nkey back\nwait 2\nquit\n";
  const auto trace = scratch.dir() / "trace.jsonl";
  auto run = scenario::RunVexo({"--headless", "--seconds", "40", "--seed", "2", "--data-dir", data, "--script",
                                scratch.Write("s.txt", script).string(), "--trace", trace.string()},
                               scratch.dir());
  ASSERT_EQ(run.status, 0) << run.err;

  std::vector<std::string> scenes, events;
  int errors = 0;
  for (const auto& r : Trace(trace)) {
    if (r["kind"] == "scene") scenes.push_back(r["name"]);
    if (r["kind"] == "log" && r["level"] == "error") ++errors;
    if (r["kind"] == "bridge" && (r["op"] == "gameAnalyticsEvent" || r["op"] == "firebaseEvent") && !r["args"].empty())
      events.push_back(r["args"][0]);
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Home", "Snake", "Home"}));
  EXPECT_EQ(errors, 0);
  // The run's reports, in order: its first start, the death, then its end on the end panel, and home.
  std::vector<std::string> brick;
  for (const auto& e : events)
    if (e.find("Brick") != std::string::npos && !e.ends_with(":Home_Brick") && e != "Home_Brick" &&
        e.find("FirstChoose") == std::string::npos)
      brick.push_back(e);
  ASSERT_GE(brick.size(), 8u);
  EXPECT_EQ(brick[0], "Process:GamePlayer:Brick");
  EXPECT_EQ(brick[1], "BrickFirstStart");
  EXPECT_EQ(brick[2], "Ads:Ads:Video_Re_Should_Brick");
  const auto end = std::find(brick.begin(), brick.end(), "BrickFirstEnd");
  ASSERT_NE(end, brick.end());
  ASSERT_GE(brick.end() - end, 5);
  EXPECT_EQ(end[1].rfind("Process:End:Brick:", 0), 0u);
  EXPECT_EQ(end[2], "Process:PlayEnd:Brick");
  EXPECT_EQ(end[3], "PlayEnd_Brick");
  EXPECT_EQ(end[4], "Ads:Ads:BigAds_Should_End_Brick") << "from the end panel";
  EXPECT_EQ(brick.back(), "BackHome_Brick");

  const std::string score = end[1].substr(std::string("Process:End:Brick:").size());
  const std::string saved = Slurp(record);
  EXPECT_EQ(RecordAttribute(saved, "BESTSCORE"), score);
  EXPECT_EQ(RecordAttribute(saved, "LASTSCORE"), score);
  EXPECT_EQ(RecordAttribute(saved, "BrickPlayTimes"), "1");
  EXPECT_NE(score, "0") << "the snake bit nothing";
}

}  // namespace
