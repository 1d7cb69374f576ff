#include "platform/scene/SceneManager.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/driver/Trace.h"
#include "platform/log/Log.h"
#include "platform/scene/ObjectData.h"

namespace platform {

SceneManager::SceneManager(World& world, std::filesystem::path scenesDir)
    : world_(world), scenesDir_(std::move(scenesDir)) {}

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

std::filesystem::path SceneManager::ScenePath(const std::string& name) const { return scenesDir_ / (name + ".json"); }

bool SceneManager::Exists(const std::string& name) const {
  // Names are plain; a path in a name must not reach outside the scenes folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.starts_with('.'))
    return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(ScenePath(name), ec);
}

Json SceneManager::ReadSceneFile(const std::string& name) const {
  if (!Exists(name)) {
    Log::Error("scene \"" + name + "\" does not exist");
    return nullptr;
  }
  std::ifstream in(ScenePath(name), std::ios::binary);
  Json data = Json::parse(in, nullptr, false);
  if (data.is_discarded() || !data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
    Log::Error("scene \"" + name + "\": " + ScenePath(name).string() + " is not a scene file (JSON with \"objects\")");
    return nullptr;
  }
  return data;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  if (!Exists(name)) {
    Log::Error("scene \"" + name + "\" does not exist");
    op->failed = true;
    return op;
  }
  pending_.push_back(op);
  return op;
}

bool SceneManager::LoadScene(const std::string& name) { return Switch(name, nullptr); }

void SceneManager::CompletePendingLoad() {
  if (pending_.empty()) return;
  auto op = pending_.front();
  pending_.pop_front();
  if (!Switch(op->sceneName, op.get())) op->failed = true;
}

bool SceneManager::Switch(const std::string& name, AsyncOperation* op) {
  Json data = ReadSceneFile(name);
  if (data.is_null()) return false;
  // Everything of the old scene ends at once, before anything of the new one begins.
  for (const auto& root : std::vector(world_.Roots()))
    if (root->sceneId() != kPersistentSceneId) world_.DestroySceneNow(root->sceneId());
  world_.FlushDestroyed();

  const int id = nextSceneId_++;
  world_.activeSceneId(id);
  activeName_ = name;
  ObjectBuilder builder(world_, "scene " + name);
  std::vector<std::shared_ptr<GameObject>> roots;
  for (const Json& object : data["objects"]) roots.push_back(builder.Build(object));
  builder.ResolveFields();
  for (auto& root : roots) world_.Adopt(root, nullptr, id);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
  Trace::Record("scene", {{"name", name}});
  return true;
}

}  // namespace platform
