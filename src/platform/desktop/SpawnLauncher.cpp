#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/bridge/UrlOpener.h"

extern char** environ;

namespace platform {

bool SpawnLauncher::Launch(const std::vector<std::string>& argv, std::string* error) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    if (error) *error = std::strerror(rc);
    return false;
  }
  // xdg-open hands the URL on and exits; reap it so no zombie stays behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
