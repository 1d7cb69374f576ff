/*
 * Starts the app from a saved record whose four counters already hold the largest int, plays
 * through events that would raise them, and reads the record back to see that none moved.
 */
#include <gtest/gtest.h>

#include <string>

#include "VexoRun.h"

using scenario::RecordAttribute;
using scenario::RunVexo;
using scenario::Scratch;
using scenario::Slurp;

namespace {

TEST(RecordRun, CountersAtTheLargestIntStayThereThroughStartsGamesAndPlanets) {
  Scratch scratch("record-counters");
  const char* counters[] = {"GameCount", "OpenAppCount", "PlanetQuorbitCount", "QuorbitPlayingCount"};
  std::string attributes;
  // 2147483647 is the top of a 32-bit int; a counter that wrapped would come back as -2147483648.
  for (const char* name : counters) attributes += std::string(name) + "=\"2147483647\" ";
  std::filesystem::create_directories(scratch.dir() / "data/Resources/Data");
  scratch.Write("data/Resources/Data/Config.xml", "<Planet><Data " + attributes + "/></Planet>");
  // A game restarted from the pause screen, a planet struck, a game lost, and past the
  // first-open report at 15 s.
  std::string script = "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit\nwait 2\n";
  for (int i = 0; i < 10; ++i) script += "tap 540 500\nwait 0.1\n";
  script += "click Canvas/UI/playingui(Clone)/Pause\nwait 0.5\nclick Canvas/UI/pauseui(Clone)/Restart\nwait 1\n";
  for (int i = 0; i < 60; ++i) script += "tap 540 500\nwait 0.1\n";
  // Conditional, since the revive screen may not be up by now. The script's waits add up to 14 s,
  // so the 20 s limit below is what carries the run past the 15 s report.
  script += "click-if Canvas/UI/reviveui(Clone)/Thanks\nwait 2\n";
  const auto result = RunVexo({"--headless", "--data-dir", (scratch.dir() / "data").string(), "--script",
                               scratch.Write("play.txt", script).string(), "--seconds", "20"},
                              scratch.dir());
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string record = Slurp(scratch.dir() / "data/Resources/Data/Config.xml");
  for (const char* name : counters) EXPECT_EQ(RecordAttribute(record, name), "2147483647") << name;
}

}  // namespace
