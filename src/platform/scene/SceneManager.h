#pragma once
// Scenes are data files (Scenes/<name>.json under the assets folder) loaded by name.
// An asynchronous load completes at the end of a later frame: the old scene's objects
// (all but the survivors) are destroyed together, then the new ones are created and woken.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Reflection.h"

namespace platform {

class World;

struct AsyncOperation {
  std::string sceneName;
  bool isDone = false;
  bool failed = false;  // the scene does not exist or its file is broken; never completes
  float progress = 0;
};

class SceneManager {
 public:
  SceneManager(World& world, std::filesystem::path scenesDir);

  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Loads at once; used at boot before the first frame.
  bool LoadScene(const std::string& name);
  bool Exists(const std::string& name) const;
  const std::string& ActiveSceneName() const { return activeName_; }
  std::filesystem::path ScenePath(const std::string& name) const;
  // Reads and parses a scene file; logs and returns nullopt-like null JSON on failure.
  Json ReadSceneFile(const std::string& name) const;

  // Frame phase: finishes the oldest load requested before this frame's end.
  void CompletePendingLoad();
  bool HasPendingLoad() const { return !pending_.empty(); }

  static SceneManager& Current();

 private:
  bool Switch(const std::string& name, AsyncOperation* op);

  World& world_;
  std::filesystem::path scenesDir_;
  std::deque<std::shared_ptr<AsyncOperation>> pending_;
  std::string activeName_;
  int nextSceneId_ = 1;
};

}  // namespace platform
