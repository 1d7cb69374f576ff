// Kills the real app with SIGKILL at random moments while it keeps saving, and checks after
// every kill that the record on disk is whole and that no progress went backwards.
// VEXO_KILLS sets the number of kills (default 30; tools/kill_test.sh runs 1000) and
// VEXO_KILL_SEED the random moments, printed so a failure can be replayed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <pugixml.hpp>

#include "VexoRun.h"
#include "data/ConfigAttributes.h"
#include "data/ConfigHelper.h"
#include "data/GameData.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;
using Quorbit::GameData;

namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// Quorbit games lost and restarted, with bursts of the pause screen's sound switch: every
// tap of it saves, every game saves several times and adds to the counters.
std::string SavingScript() {
  std::string s = "wait 1.5\nclick Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit\nwait 2\n";
  for (int game = 0; game < 40; ++game) {
    for (int i = 0; i < 8; ++i) s += "tap 540 500\nwait 0.1\n";
    s += "click-if Canvas/UI/playingui(Clone)/Pause\nwait 0.3\n";
    for (int i = 0; i < 20; ++i) s += "click-if Canvas/UI/pauseui(Clone)/Sound\nwait 0.02\n";
    s += "click-if Canvas/UI/pauseui(Clone)/Continue\nwait 0.5\n";
    for (int i = 0; i < 30; ++i) s += "tap 540 500\nwait 0.1\n";
    s += "click-if Canvas/UI/reviveui(Clone)/Thanks\nclick-if Canvas/UI/endui(Clone)/Restart\nwait 0.3\n";
  }
  return s;
}

pid_t Start(const std::vector<std::string>& args, const fs::path& scratch) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<std::string> copy = args;
    std::string bin = VEXO_BINARY;
    std::vector<char*> argv{bin.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!std::freopen((scratch / "stdout.txt").c_str(), "w", stdout) ||
        !std::freopen((scratch / "stderr.txt").c_str(), "w", stderr))
      ::_exit(126);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execv(bin.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

// The progress a later start must never see smaller, and the one-way flags.
struct Progress {
  int games = 0, starts = 0, planets = 0, rounds = 0, best = 0;
  bool firstPlay = false, firstEnd = false;

  static Progress Of(const GameData& d) {
    return {d.GameCount, d.OpenAppCount, d.PlanetQuorbitCount, d.QuorbitPlayingCount, d.BestScore_new,
            d.FirstPlayGame, d.FirstEnd};
  }
  bool NotBehind(const Progress& p) const {
    return games >= p.games && starts >= p.starts && planets >= p.planets && rounds >= p.rounds &&
           best >= p.best && firstPlay >= p.firstPlay && firstEnd >= p.firstEnd;
  }
};

std::string Describe(const Progress& p) {
  return "games " + std::to_string(p.games) + ", starts " + std::to_string(p.starts) + ", planets " +
         std::to_string(p.planets) + ", rounds " + std::to_string(p.rounds) + ", best " + std::to_string(p.best);
}

// A whole record: every attribute there, every value read without a complaint.
::testing::AssertionResult IsWholeRecord(const fs::path& file, Progress* progress) {
  const std::string text = scenario::Slurp(file);
  pugi::xml_document document;
  if (!document.load_string(text.c_str())) return ::testing::AssertionFailure() << file << " is torn:\n" << text;
  const pugi::xml_node data = document.child("Planet").child("Data");
  for (const Quorbit::ConfigAttribute& attribute : Quorbit::ConfigAttributes())
    if (!data.attribute(attribute.name)) return ::testing::AssertionFailure() << file << " lacks " << attribute.name;
  GameData::Inst().Reset();
  platform::LogCapture log;
  std::string why;
  if (!Quorbit::ConfigHelper::LoadConfigText(text, &why)) return ::testing::AssertionFailure() << why;
  for (const auto& line : log.Lines())
    if (line.level == platform::LogLevel::Error) return ::testing::AssertionFailure() << file << ": " << line.text;
  if (progress) *progress = Progress::Of(GameData::Inst());
  return ::testing::AssertionSuccess();
}

struct Leftovers {
  int temporaries = 0, setAside = 0;
};

Leftovers Look(const fs::path& folder) {
  Leftovers found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".Config.xml.")) ++found.temporaries;
    else if (name.starts_with("Config.xml.") && name != "Config.xml.bak") ++found.setAside;
  }
  return found;
}

TEST(CrashSafety, KilledWhileSavingTheRecordStaysWholeAndNeverGoesBack) {
  const int kills = FromEnvironment("VEXO_KILLS", 30);
  const unsigned seed = static_cast<unsigned>(FromEnvironment("VEXO_KILL_SEED", static_cast<int>(std::random_device{}())));
  std::printf("%d kills, VEXO_KILL_SEED=%u\n", kills, seed);
  std::mt19937 random(seed);

  scenario::Scratch scratch("crash-safety");
  const fs::path data = scratch.dir() / "data", folder = data / "Resources/Data";
  const fs::path record = folder / "Config.xml", backup = folder / "Config.xml.bak";
  const std::string script = scratch.Write("saving.txt", SavingScript()).string();
  const std::vector<std::string> common = {"--headless", "--data-dir", data.string(), "--script", script,
                                           "--clock", "2026-05-01T10:00:00Z"};

  // One run of twenty-five seconds, timed: the kills then fall anywhere from the start-up to
  // the second game, past the first game's end screen, however fast this machine is.
  auto args = common;
  args.insert(args.end(), {"--seconds", "25"});
  const auto before = std::chrono::steady_clock::now();
  const auto first = scenario::RunVexo(args, scratch.dir());
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
  ASSERT_EQ(first.status, 0) << first.err;
  std::uniform_int_distribution<long> moment(took.count() / 10, took.count());
  Progress last;
  ASSERT_TRUE(IsWholeRecord(record, &last));
  int midSave = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    args = common;
    // Kept running past its script, so that however fast saving has become (it no longer
    // waits for the disk) the run is still there when the kill comes.
    args.insert(args.end(), {"--seed", std::to_string(kill), "--seconds", "100000"});
    const pid_t pid = Start(args, scratch.dir());
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the run ended by itself\n"
                                     << scenario::Slurp(scratch.dir() / "stderr.txt");
    Progress now;
    ASSERT_TRUE(IsWholeRecord(record, &now)) << "kill " << kill;
    if (fs::exists(backup)) {
      ASSERT_TRUE(IsWholeRecord(backup, nullptr)) << "kill " << kill;
    }
    ASSERT_TRUE(now.NotBehind(last)) << "kill " << kill << ": " << Describe(now) << " after " << Describe(last);
    last = now;
    // Each start clears what the previous kill left, so at most this kill's two are here;
    // anything set aside would mean a start found a torn record.
    const Leftovers left = Look(folder);
    ASSERT_LE(left.temporaries, 2) << "kill " << kill;
    ASSERT_EQ(left.setAside, 0) << "kill " << kill;
    midSave += left.temporaries > 0;
  }
  std::printf("%d kills, %d between writing and renaming, progress at the end: %s\n", kills, midSave,
              Describe(last).c_str());
  EXPECT_GT(last.games, 0) << "the runs never got to save a finished game";

  // A last start that is not killed tidies up and keeps everything.
  const auto result = scenario::RunVexo({"--headless", "--data-dir", data.string(), "--seconds", "1"}, scratch.dir());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Look(folder).temporaries, 0);
  Progress final;
  ASSERT_TRUE(IsWholeRecord(record, &final));
  EXPECT_TRUE(final.NotBehind(last));
}

}  // namespace
