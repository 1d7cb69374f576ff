/*
 * Starts the real program with chosen arguments and judges it from outside, by exit status, output
 * text and the files it leaves. Every test has its own scratch folder, which holds its scripts,
 * saved data and traces. The statuses expected here tell failures apart: 0 for a finished run, 1
 * for an unknown scene to dump, 2 for arguments or a script that cannot be parsed, and 3 for a
 * script step that fails while the app is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "VexoRun.h"

using scenario::RunVexo;
using scenario::Scratch;
using scenario::Slurp;

TEST(CommandLine, AHeadlessSecondRunsAndExitsCleanly) {
  Scratch s("second");
  auto r = RunVexo({"--headless", "--seconds", "1", "--data-dir", (s.dir() / "data").string()}, s.dir());
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(CommandLine, MalformedInputStopsTheRunBeforeItStarts) {
  Scratch s("malformed");
  // The third line lacks its second coordinate. The comment line counts too, so the message must
  // say bad.txt:3 and not 2.
  const auto script = s.Write("bad.txt", "wait 1\n# fine so far\ntap 10\n");
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--headless", "--script", script.string()}, "bad.txt:3:"},
      {{"--headless", "--seconds", "soon"}, "--seconds"},
      {{"--headless", "--clock", "yesterday"}, "--clock"},
      {{"--headless", "--size", "big"}, "--size"},
      {{"--headless", "--plugin", "novalue"}, "--plugin"},
      {{"--headless", "--tz", "Mars/Olympus_Mons"}, "time zone"},
      {{"--no-such-option"}, "no-such-option"},
  };
  for (const auto& c : cases) {
    auto args = c.args;
    // All cases share one trace path. A trace left by an earlier case would still be there for the
    // later ones, so the first case that ran a frame is the one to look at.
    args.insert(args.end(), {"--data-dir", (s.dir() / "data").string(), "--trace", (s.dir() / "t.jsonl").string()});
    auto r = RunVexo(args, s.dir());
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(s.dir() / "t.jsonl"), "") << "no frame ran for " << c.message;
  }
}

TEST(CommandLine, ClickingAMissingObjectEndsTheRunNamingThePath) {
  Scratch s("click");
  // The conditional click on an absent object must be passed over; only the plain click ends the
  // run, so the error has to name the second path.
  const auto script = s.Write("click.txt", "wait 0.1\nclick-if Canvas/Nowhere\nclick Canvas/UI/startui(Clone)/Button/share\n");
  auto r = RunVexo({"--headless", "--script", script.string(), "--data-dir", (s.dir() / "data").string()}, s.dir());
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("Canvas/UI/startui(Clone)/Button/share"), std::string::npos) << r.err;
}

TEST(CommandLine, TheSameSeedClockAndScriptWriteTheSameTrace) {
  Scratch s("determinism");
  const auto script = s.Write("s.txt", "wait 0.5\ntap 540 960\nfocus lost\nfocus gained\npause\nresume\nwait 0.5\nquit\n");
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    const auto trace = s.dir() / ("t" + std::to_string(i) + ".jsonl");
    std::filesystem::remove_all(s.dir() / "data");  // both runs start fresh, in the same place
    auto r = RunVexo({"--headless", "--seed", "7", "--clock", "2026-03-01T12:00:00Z", "--script", script.string(),
                      "--trace", trace.string(), "--data-dir", (s.dir() / "data").string()},
                     s.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    traces[i] = Slurp(trace);
  }
  // Two empty traces would compare equal, so this has to hold before the comparison below means
  // anything.
  EXPECT_FALSE(traces[0].empty());
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(traces[0].find(R"("kind":"scene","name":"Start")"), std::string::npos);
}

TEST(CommandLine, DumpsShowTheLiveHierarchyAndTheSceneTree) {
  Scratch s("dump");
  const auto script = s.Write("s.txt", "wait 0.2\ndump start\n");
  auto r = RunVexo({"--headless", "--script", script.string(), "--screenshot-dir", (s.dir() / "shots").string(),
                "--data-dir", (s.dir() / "data").string()},
               s.dir());
  ASSERT_EQ(r.status, 0) << r.err;
  auto dump = nlohmann::json::parse(Slurp(s.dir() / "shots" / "start.json"));
  ASSERT_TRUE(dump.is_array());
  // The lambda sees a const entry, where looking up a missing key is not allowed, so every entry
  // visited needs a path.
  auto loop = std::find_if(dump.begin(), dump.end(), [](const auto& e) { return e["path"] == "GameLoop"; });
  ASSERT_NE(loop, dump.end());
  for (const char* key : {"active", "localPosition", "position", "localScale", "components"})
    EXPECT_TRUE(loop->contains(key)) << key;

  auto tree = RunVexo({"--dump-scene", "Start"}, s.dir());
  ASSERT_EQ(tree.status, 0) << tree.err;
  // Parsing throws on stray text, so standard output must carry the JSON alone. A missing objects
  // key gives null, which iterates as empty and fails the next check.
  const auto roots = nlohmann::json::parse(tree.out)["objects"];
  EXPECT_TRUE(std::any_of(roots.begin(), roots.end(), [](const auto& o) { return o["name"] == "GameLoop"; }));
  EXPECT_EQ(RunVexo({"--dump-scene", "NoSuchScene"}, s.dir()).status, 1);
}

TEST(CommandLine, AnInstalledCopyFindsItsAssetsWithoutOptions) {
  Scratch s("install");
  const auto prefix = s.dir() / "prefix";
  // Neither copy below creates missing parent folders, so bin and share/vexo must exist first.
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share" / "vexo");
  std::filesystem::copy_file(VEXO_BINARY, prefix / "bin" / "vexo");
  std::filesystem::copy(VEXO_TEST_ASSET_DIR, prefix / "share" / "vexo" / "assets",
                        std::filesystem::copy_options::recursive);
  auto r = RunVexo({"--headless", "--seconds", "0.1", "--data-dir", (s.dir() / "data").string()}, s.dir(),
               (prefix / "bin" / "vexo").string());
  EXPECT_EQ(r.status, 0) << r.err;
}
