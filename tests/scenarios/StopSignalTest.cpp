// Ctrl+C and SIGTERM end a run the way a quit does: status 0, a whole trace, no extra save.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "scenarios/VexoRun.h"

using nlohmann::json;

TEST(StopSignalTest, AStoppedRunEndsCleanlyAndItsTraceIsWhole) {
  const std::tuple<int, const char*, bool> cases[] = {
      {SIGINT, "SIGINT", true}, {SIGTERM, "SIGTERM", true}, {SIGTERM, "SIGTERM", false}};
  for (const auto& [signal, name, headless] : cases) {
    scenario::Scratch scratch(std::string("stop-") + name + (headless ? "-headless" : "-window"));
    const auto trace = scratch.dir() / "trace.jsonl";
    std::vector<std::string> args = {"--data-dir", (scratch.dir() / "data").string(), "--trace", trace.string()};
    if (headless) args.insert(args.begin(), "--headless");
    // The dummy video driver, asked for by name, gives the window loop a window.
    const pid_t pid = scenario::StartVexo(args, scratch.dir());
    for (int i = 0; i < 200 && !std::filesystem::exists(scratch.dir() / "data"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_EQ(::kill(pid, signal), 0);
    const auto run = scenario::WaitVexo(pid, scratch.dir());
    EXPECT_EQ(run.status, 0) << name << (headless ? " headless" : " window") << ": " << run.err;

    std::vector<json> records;
    std::istringstream lines(scenario::Slurp(trace));
    for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));  // a cut line throws
    ASSERT_FALSE(records.empty()) << name;
    const auto stop = std::find_if(records.begin(), records.end(), [&](const json& r) {
      return r["kind"] == "log" && r["text"] == std::string("stopped by ") + name;
    });
    ASSERT_NE(stop, records.end()) << name;
    EXPECT_TRUE(std::none_of(stop, records.end(), [](const json& r) { return r["kind"] == "save"; }));
  }
}
