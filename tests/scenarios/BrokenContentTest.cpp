// Runs of the real binary on a copy of the assets with one file damaged: the app never
// aborts. It exits 1 when it cannot start; later a damaged scene or bundle is refused with
// its reason and the screen in front of the player stays usable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "scenarios/AppRun.h"

using nlohmann::json;
using scenario::Scratch;

namespace {

// Ends in a slash, so that appending an entry's name gives the full path to click.
constexpr const char* kEntries = "Canvas/UI/startui(Clone)/Scroll/Viewport/Content/";
constexpr const char* kSettings = "Canvas/UI/startui(Clone)/Button/shezhi";

// A copy of the built assets with `file` (relative to the assets folder) changed by `damage`.
class DamagedAssets {
 public:
  // The file is parsed, changed and written back, so it stays well-formed JSON with a wrong value
  // or shape inside: the tests reach the checks on content, not on syntax. The built assets
  // themselves are only read.
  DamagedAssets(const std::string& name, const std::string& file, const std::function<void(json&)>& damage)
      : scratch_(name + "-assets") {
    std::filesystem::copy(VEXO_TEST_ASSET_DIR, dir(), std::filesystem::copy_options::recursive);
    json data = json::parse(std::ifstream(dir() / file));
    damage(data);
    std::ofstream(dir() / file, std::ios::trunc) << data.dump();
  }
  std::filesystem::path dir() const { return scratch_.dir() / "assets"; }

 private:
  Scratch scratch_;
};

// Searches the given list alone, not the children, and takes the first match. The reference points
// into the scene, so a change made through it is what gets written. A missing name throws, which
// fails the test instead of letting it run on undamaged assets.
json& Named(json& objects, const std::string& name) {
  for (json& o : objects)
    if (o["name"] == name) return o;
  throw std::logic_error("no object " + name);
}

// Counts openings; a record with `shown` false adds nothing.
int Shown(const scenario::AppRun& run, const std::string& panel) {
  int n = 0;
  for (const auto& r : run.Records("panel")) n += r["name"] == panel && r["shown"] == true;
  return n;
}

}  // namespace

TEST(BrokenContentTest, AStartOrHomeSceneThatDoesNotLoadEndsTheRunWithStatusOne) {
  auto deep = [](json& scene) {
    // Built from the inside out: one object wrapped 60 times makes 61 levels, past the 48 named in
    // the expected message.
    json chain = {{"name", "Deep"}};
    for (int i = 0; i < 60; ++i) chain = {{"name", "Deep"}, {"children", json::array({chain})}};
    scene["objects"].push_back(chain);
  };
  const std::tuple<const char*, std::function<void(json&)>, std::string> cases[] = {
      {"Scenes/Start.json", [](json& s) { Named(s["objects"], "GameLoop")["position"] = "origin"; },
       "Start.json: object \"GameLoop\": \"position\" must be an array of 2 or 3 numbers"},
      {"Scenes/Home.json", [](json& s) { Named(s["objects"], "Canvas")["children"][0]["components"] = 5; },
       "Home.json: object \"Canvas/UI\": \"components\" must be an array"},
      {"Scenes/Home.json", deep, "Deep\": objects nest deeper than 48 levels"},
  };
  for (const auto& [file, damage, message] : cases) {
    // A new copy for each case, so the two damages to Home.json do not add up.
    DamagedAssets assets("start", file, damage);
    scenario::AppRun run("start-run", "wait 2\n", {"--assets", assets.dir().string()});
    EXPECT_EQ(run.result.status, 1) << file << ": " << run.result.err;
    EXPECT_NE(run.result.err.find(message), std::string::npos) << run.result.err;
  }
}

TEST(BrokenContentTest, ADamagedGameSceneIsRefusedAndHomeStaysUsable) {
  // Index 0 here is "component 1" in the expected message, which counts from one.
  DamagedAssets assets("quorbit", "Scenes/VexoQuorbit.json",
                       [](json& s) { Named(s["objects"], "GameMgr")["components"][0]["enabled"] = "yes"; });
  // The waits add up to 5.5 s, within the 6 s a run gets by default. The second tap on the entry
  // shows that one refusal leaves it working, hence two of each error below.
  scenario::AppRun run("quorbit-run",
                       std::string("wait 1.5\nclick ") + kEntries + "quorbit\nwait 1.5\nclick " + kEntries +
                           "quorbit\nwait 1.5\nclick " + kSettings + "\nwait 1\n",
                       {"--assets", assets.dir().string()});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.Errors("VexoQuorbit.json: object \"GameMgr\": component 1 (\"GameMgr\"): \"enabled\" must be true or false"), 2);
  EXPECT_EQ(run.Errors("cannot enter scene \"VexoQuorbit\"; staying here"), 2);
  for (const auto& r : run.Records("scene")) EXPECT_NE(r["name"], "VexoQuorbit");
  EXPECT_EQ(Shown(run, "SetUI"), 1);  // home still takes taps
}

TEST(BrokenContentTest, ADamagedScreenBundleIsRefusedAndTheGameGoesOn) {
  DamagedAssets assets("setui", "Data/setui", [](json& bundle) {
    for (json& asset : bundle["assets"])
      if (asset["type"] == "GameObject") asset["prefab"]["children"][0]["scale"] = {1, "wide"};
  });
  // These waits come to 4.5 s of the default 6.
  scenario::AppRun run("setui-run",
                       std::string("wait 1.5\nclick ") + kSettings + "\nwait 1\nclick " + kEntries + "quorbit\nwait 2\n",
                       {"--assets", assets.dir().string()});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // The fragment stops after `setui/`, so the check does not depend on the name of the damaged
  // child.
  EXPECT_EQ(run.Errors("Data/setui: asset \"setui\" (GameObject): object \"setui/"), 1);
  EXPECT_EQ(Shown(run, "SetUI"), 0);  // and home came back: its entries take the tap below
  int quorbit = 0;
  for (const auto& r : run.Records("scene")) quorbit += r["name"] == "VexoQuorbit";
  EXPECT_EQ(quorbit, 1);
}
