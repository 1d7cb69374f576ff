#pragma once
// Runs the real `vexo` binary and collects what it left behind.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scenario {

struct RunResult {
  int status = -1;
  std::string out, err;
};

inline std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value of one attribute in a saved record's text, "(absent)" when it has none.
inline std::string RecordAttribute(const std::string& record, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const auto at = record.find(key);
  if (at == std::string::npos) return "(absent)";
  const auto begin = at + key.size();
  return record.substr(begin, record.find('"', begin) - begin);
}

// A scratch folder per test, removed afterwards.
class Scratch {
 public:
  explicit Scratch(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / ("vexo-run-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~Scratch() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

 private:
  std::filesystem::path dir_;
};

// Starts the binary with its output going to files in `scratch`; the caller waits for it.
inline pid_t StartVexo(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                       const std::string& binary = VEXO_BINARY, bool headlessDrivers = true) {
  const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
  std::fflush(nullptr);  // or the child would print our buffered output again
  pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    std::string bin = binary;
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
    if (headlessDrivers) {
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ::execv(bin.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

// Waits for a started run; a run ended by a signal has status 128 + the signal.
inline RunResult WaitVexo(pid_t pid, const std::filesystem::path& scratch) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Slurp(scratch / "stdout.txt"),
          Slurp(scratch / "stderr.txt")};
}

inline RunResult RunVexo(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                         const std::string& binary = VEXO_BINARY) {
  return WaitVexo(StartVexo(args, scratch, binary), scratch);
}

}  // namespace scenario
