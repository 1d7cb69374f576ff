#pragma once
// One headless run of the real binary on a script, with its trace and dumps read back.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scenarios/VexoRun.h"

namespace scenario {

struct AppRun {
  // Prepared only: the caller may fill `Data()` first, then calls Start() and Finish(), so
  // several runs can go side by side.
  struct Deferred {};
  AppRun(const std::string& name, const std::string& script, std::vector<std::string> extra, double seconds,
         Deferred)
      : scratch(name),
        args_{"--headless", "--seconds", std::to_string(seconds), "--data-dir", Data().string(), "--script",
              scratch.Write("s.txt", script + "quit\n").string(), "--trace",
              (scratch.dir() / "trace.jsonl").string(), "--screenshot-dir", scratch.dir().string()} {
    args_.insert(args_.end(), extra.begin(), extra.end());
  }
  AppRun(const std::string& name, const std::string& script, std::vector<std::string> extra = {},
         double seconds = 6)
      : AppRun(name, script, std::move(extra), seconds, Deferred{}) {
    Start();
    Finish();
  }
  std::filesystem::path Data() const { return scratch.dir() / "data"; }
  void Start() { pid_ = StartVexo(args_, scratch.dir()); }
  void Finish() {
    result = WaitVexo(pid_, scratch.dir());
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

 private:
  std::vector<std::string> args_;
  pid_t pid_ = -1;
};

}  // namespace scenario
