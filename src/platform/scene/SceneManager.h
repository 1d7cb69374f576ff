#pragma once
// Scenes are data files (Scenes/<name>.json under the assets folder) loaded by name.
// An asynchronous load completes at the end of a later frame: the old scene's objects
// (all but the survivors) are destroyed together, then the new ones are created and woken.
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/core/Reflection.h"

namespace platform {

class World;

struct AsyncOperation {
  std::string sceneName;
  bool isDone = false;
  bool failed = false;  // the scene does not exist or its file is broken; never completes
  std::string error;    // why it failed
  float progress = 0;
};

class SceneManager {
 public:
  SceneManager(World& world, std::filesystem::path scenesDir);

  // The file is read and checked at once: a missing or broken scene fails here (logged,
  // with the reason in the operation) and the current scene is left as it is.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Loads at once; used at boot before the first frame.
  bool LoadScene(const std::string& name);
  bool Exists(const std::string& name) const;
  const std::string& ActiveSceneName() const { return activeName_; }
  std::filesystem::path ScenePath(const std::string& name) const;
  // Reads, parses and checks a scene file; null JSON and the reason in `error` on failure.
  Json ReadSceneFile(const std::string& name, std::string* error) const;
  // Reads, parses and checks a scene file on a worker thread for a load expected soon: the
  // next load of that name takes what it found (a large scene's parsing would otherwise
  // stall the frame that asks for it). One at a time; a load of another scene drops it.
  void ReadAhead(const std::string& name);

  // Frame phase: finishes the oldest load requested before this frame's end.
  void CompletePendingLoad();
  bool HasPendingLoad() const { return !pending_.empty(); }
  // How many asynchronous loads have finished so far.
  int CompletedLoads() const { return completedLoads_; }

  static SceneManager& Current();

 private:
  struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    Json data;
  };
  void Switch(const std::string& name, const Json& data, AsyncOperation* op);
  // What was read ahead for `name`, or the file read now.
  Json TakeSceneFile(const std::string& name, std::string* error);

  struct ReadFile {
    Json data;
    std::string error;
  };

  World& world_;
  std::filesystem::path scenesDir_;
  std::deque<PendingLoad> pending_;
  std::string aheadName_;
  std::future<ReadFile> ahead_;
  std::string activeName_;
  int nextSceneId_ = 1;
  int completedLoads_ = 0;
};

}  // namespace platform
