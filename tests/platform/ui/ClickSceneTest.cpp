// The whole app: `click` finds a button in a scene, taps its centre, and the button's saved
// call runs; a hidden target ends the run with status 3.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenarios/VexoRun.h"

namespace {

const std::string kAssets = std::string(VEXO_TEST_FIXTURE_DIR) + "/ui";

// Looks the panel up by its path in a JSON dump of the scene and returns its active flag.
bool PanelActive(const std::filesystem::path& dump) {
  for (const auto& entry : nlohmann::json::parse(scenario::Slurp(dump)))
    if (entry["path"] == "Canvas/Panel") return entry["active"].get<bool>();
  // Without this failure, a dump that lacks the panel would return false and satisfy the check
  // that the panel is closed.
  ADD_FAILURE() << "no Canvas/Panel in " << dump;
  return false;
}

TEST(ClickSceneTest, ClickingAButtonRunsItsCall) {
  scenario::Scratch scratch("ui-click");
  // Each dump follows a click and a short wait, so it records the scene after the button's call
  // has run. A dump's name becomes its file name, as in opened.json.
  const auto script = scratch.Write("s.txt",
                                    "wait 0.1\nclick Canvas/Open\nwait 0.1\ndump opened\n"
                                    "click Canvas/Panel/Close\nwait 0.1\ndump closed\n");
  const auto run = scenario::RunVexo({"--headless", "--assets", kAssets, "--scene", "ClickTest", "--script",
                                      script.string(), "--screenshot-dir", scratch.dir().string()},
                                     scratch.dir());
  // Stops here on failure, since the dumps are only worth reading after a complete run.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(PanelActive(scratch.dir() / "opened.json"));
  EXPECT_FALSE(PanelActive(scratch.dir() / "closed.json"));
}

// Close lies under the panel, which stays hidden because this script never clicks Open first. The
// error output must name the path that could not be clicked.
TEST(ClickSceneTest, ClickingAHiddenButtonEndsTheRun) {
  scenario::Scratch scratch("ui-click-hidden");
  const auto script = scratch.Write("s.txt", "wait 0.1\nclick Canvas/Panel/Close\n");
  const auto run = scenario::RunVexo(
      {"--headless", "--assets", kAssets, "--scene", "ClickTest", "--script", script.string()}, scratch.dir());
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("Canvas/Panel/Close"), std::string::npos) << run.err;
}

}  // namespace
