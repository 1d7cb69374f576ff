/*
 * Starts the real binary and judges each run by what it leaves behind. The Boot runs are headless
 * with a fixed clock and seed; Start returns the trace as JSON records, which OfKind and HasBridge
 * then sift. Runs within one test share a data folder but write separate traces, so a later start
 * finds what an earlier one saved and the order of the Start calls is part of the test. The window
 * run writes no trace and is checked through its error output and its files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "VexoRun.h"

using nlohmann::json;
using scenario::RunVexo;
using scenario::Scratch;
using scenario::Slurp;

namespace {

// Holds one JSON value a line. A line that does not parse throws, so a trace cut off in mid-record
// fails the test.
std::vector<json> Records(const std::filesystem::path& trace) {
  std::vector<json> out;
  std::istringstream lines(Slurp(trace));
  for (std::string line; std::getline(lines, line);) out.push_back(json::parse(line));
  return out;
}

std::vector<json> OfKind(const std::vector<json>& records, const std::string& kind) {
  std::vector<json> out;
  for (const auto& r : records)
    if (r["kind"] == kind) out.push_back(r);
  return out;
}

// The whole argument list must match: ["FirstOpen"] does not find a call that carries a second
// argument.
bool HasBridge(const std::vector<json>& records, const std::string& op, const json& args) {
  for (const auto& r : OfKind(records, "bridge"))
    if (r["op"] == op && r["args"] == args) return true;
  return false;
}

class Boot : public ::testing::Test {
 protected:
  Boot() : scratch(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  std::vector<json> Start(const std::string& clock, double seconds) {
    const auto trace = scratch.dir() / ("trace" + std::to_string(runs++) + ".jsonl");
    auto r = RunVexo({"--headless", "--data-dir", (scratch.dir() / "data").string(), "--clock", clock, "--seed", "1",
                      "--seconds", std::to_string(seconds), "--trace", trace.string()},
                     scratch.dir());
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the records are
    // read even after a failed run.
    EXPECT_EQ(r.status, 0) << r.err;
    return Records(trace);
  }
  std::filesystem::path Config() const { return scratch.dir() / "data" / "Resources" / "Data" / "Config.xml"; }
  Scratch scratch;
  int runs = 0;
};

}  // namespace

TEST_F(Boot, AFreshStartGoesHomeSchedulesNotificationsAndReportsTheFirstOpen) {
  auto trace = Start("2026-03-01T09:00:00Z", 16);
  auto scenes = OfKind(trace, "scene");
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0]["name"], "Start");
  EXPECT_EQ(scenes[1]["name"], "Home");

  const std::string text = "Come on! It\u2019s time to destroy something.";
  const char* ops[] = {"startNotification", "startNotification_1", "startNotification_2", "startNotification_3"};
  const int hours[] = {10, 12, 16, 20};
  // Name and hour pair up by index: i = 1 looks for startNotification_1 with 12 as its third
  // argument.
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(HasBridge(trace, ops[i], json::array({1000, -1, hours[i], 32, "Vexo Quorbit", text}))) << ops[i];

  // 15 s in: the first-open events on both channels, then the record is saved.
  EXPECT_TRUE(HasBridge(trace, "gameAnalyticsEvent", json::array({"ButtonClicked:Process:First:Open"})));
  EXPECT_TRUE(HasBridge(trace, "gameAnalyticsEvent", json::array({"ButtonClicked:AdsCoverage:FirstOpen"})));
  EXPECT_TRUE(HasBridge(trace, "firebaseEvent", json::array({"FirstOpen"})));
  EXPECT_TRUE(HasBridge(trace, "firebaseEvent", json::array({"AdsCover_FirstOpen"})));
  for (const auto& r : OfKind(trace, "bridge"))
    if (r["op"] == "firebaseEvent" && r["args"][0] == "FirstOpen") {
      // With no such record the loop would check nothing, but the FirstOpen check above has
      // already asked for one.
      EXPECT_GE(r["t"].get<double>(), 15.0);
    }
  EXPECT_FALSE(OfKind(trace, "save").empty());

  const std::string config = Slurp(Config());
  for (const char* attribute : {"Coin=", "BestScore=", "Sound=", "IsNoADS=", "ActItemList=", "OpenAppCount=\"1\"",
                                "FirstOpenApp=\"True\"", "ShowedPanel="})
    EXPECT_NE(config.find(attribute), std::string::npos) << attribute;
}

TEST_F(Boot, ASecondStartTheSameDayIsFirstdayTwiceAndTheNextDayResetsTheDayFlags) {
  Start("2026-03-01T09:00:00Z", 16);
  auto second = Start("2026-03-01T12:00:00Z", 16);
  EXPECT_TRUE(HasBridge(second, "tenjinEvent", json::array({"Firstday_Twice"})));
  // This run also lasts 16 s, past the point where the first one reported, so the event is not
  // missing for lack of time.
  EXPECT_FALSE(HasBridge(second, "firebaseEvent", json::array({"FirstOpen"})));
  // One second ends long before the 15 s mark, so the save expected below has to come from the
  // start itself.
  auto third = Start("2026-03-02T08:00:00Z", 1);
  EXPECT_FALSE(HasBridge(third, "tenjinEvent", json::array({"Firstday_Twice"})));
  EXPECT_FALSE(OfKind(third, "save").empty());  // the new day's flags were reset and saved
  EXPECT_NE(Slurp(Config()).find("TodayFirstOpenApp=\"False\""), std::string::npos);
}

// In a window (SDL's dummy video, asked for by name) the window is made after the start
// scene's first frame and the sound card opens on a thread of its own; the first frame shown
// is the home screen's, and the first launch's records are all on disk when the run ends.
TEST(WindowBoot, TheFirstFrameShownIsTheHomeScreensAndTheFirstLaunchIsWrittenWhole) {
  Scratch scratch("WindowBoot");
  const auto data = scratch.dir() / "data";
  auto r = RunVexo({"--size", "540x960", "--seconds", "1", "--data-dir", data.string()}, scratch.dir());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("first Home frame presented"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("sound card opening"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("cannot open the window"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(data / "vask_pell.png"));
  EXPECT_TRUE(std::filesystem::exists(data / "plugin" / "notifications.json"));
}
