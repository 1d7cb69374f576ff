#pragma once
// One headless run of the real binary on a script, with its trace and dumps read back.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/VexoRun.h"

namespace scenario {

struct AppRun {
  AppRun(const std::string& name, const std::string& script, std::vector<std::string> extra = {},
         double seconds = 6)
      : scratch(name) {
    std::vector<std::string> args = {"--headless", "--seconds", std::to_string(seconds), "--data-dir",
                                     (scratch.dir() / "data").string(), "--script",
                                     scratch.Write("s.txt", script + "quit\n").string(), "--trace",
                                     (scratch.dir() / "trace.jsonl").string(), "--screenshot-dir",
                                     scratch.dir().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    result = RunVexo(args, scratch.dir());
    std::istringstream lines(Slurp(scratch.dir() / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);) trace.push_back(nlohmann::json::parse(line));
  }
  // The first argument of every bridge call of `op`, in order.
  std::vector<std::string> Sent(const std::string& op) const {
    std::vector<std::string> out;
    for (const auto& r : trace)
      if (r["kind"] == "bridge" && r["op"] == op && !r["args"].empty() && r["args"][0].is_string())
        out.push_back(r["args"][0]);
    return out;
  }
  // Every trace record of `kind`, in order.
  std::vector<nlohmann::json> Records(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : trace)
      if (r["kind"] == kind) out.push_back(r);
    return out;
  }
  int Errors(const std::string& fragment) const {
    int n = 0;
    for (const auto& r : trace)
      n += r["kind"] == "log" && r["level"] == "error" && r["text"].get<std::string>().find(fragment) != std::string::npos;
    return n;
  }
  nlohmann::json Dumped(const std::string& name, const std::string& path) const {
    for (const auto& entry : nlohmann::json::parse(Slurp(scratch.dir() / (name + ".json"))))
      if (entry["path"] == path) return entry;
    return {};
  }
  Scratch scratch;
  RunResult result;
  std::vector<nlohmann::json> trace;
};

}  // namespace scenario
