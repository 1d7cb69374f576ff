/*
 * Finds scene files by name, reads and checks them, and replaces the current scene with a new one.
 * A load first takes its data, from the worker that read it ahead or else from disk, and leaves
 * the current scene alone when that data is null. LoadScene switches at once, while LoadSceneAsync
 * queues the data for CompletePendingLoad. Both end in Switch, which destroys the old scene,
 * builds the new tree, sets its fields and then adopts its roots.
 */
#include "platform/scene/SceneManager.h"

#include "platform/animation/SkeletonData.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/driver/Trace.h"
#include "platform/files/AssetReadAhead.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/ObjectData.h"

namespace platform {

SceneManager::SceneManager(World& world, std::filesystem::path scenesDir)
    : world_(world), scenesDir_(std::move(scenesDir)) {}

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

namespace {
std::filesystem::path ScenePathIn(const std::filesystem::path& dir, const std::string& name) {
  return dir / (name + ".json");
}

bool ExistsIn(const std::filesystem::path& dir, const std::string& name) {
  // Names are plain; a path in a name must not reach outside the scenes folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.starts_with('.'))
    return false;
  // With an error code the query answers false on a file system error instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(ScenePathIn(dir, name), ec);
}

// On any thread.
Json ReadSceneFileIn(const std::filesystem::path& dir, const std::string& name, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    // Null can stand for failure because CheckSceneData accepts nothing but an object, so a good
    // scene is never null.
    return Json(nullptr);
  };
  if (!ExistsIn(dir, name)) return fail("scene \"" + name + "\" does not exist");
  const std::filesystem::path path = ScenePathIn(dir, name);
  std::string why;
  auto text = Files::ReadAll(path, &why);
  if (!text) return fail("scene \"" + name + "\": " + why);
  Json data = ParseDataText(*text, &why);
  if (data.is_discarded()) return fail("scene \"" + name + "\": " + path.string() + ": " + why);
  if (why = CheckSceneData(data); !why.empty()) return fail("scene \"" + name + "\": " + path.string() + ": " + why);
  return data;
}
}  // namespace

std::filesystem::path SceneManager::ScenePath(const std::string& name) const { return ScenePathIn(scenesDir_, name); }

bool SceneManager::Exists(const std::string& name) const { return ExistsIn(scenesDir_, name); }

Json SceneManager::ReadSceneFile(const std::string& name, std::string* error) const {
  return ReadSceneFileIn(scenesDir_, name, error);
}

void SceneManager::ReadAhead(const std::string& name) {
  // The same scene is already being read or waiting to be taken. Once taken, the future is no
  // longer valid and a new request reads the file again.
  if (aheadName_ == name && ahead_.valid()) return;
  aheadName_ = name;
  // The job gets its own copies of the folder and the name and does not touch the manager from the
  // worker. The generation is captured here, at the time of the request, not when the worker gets
  // round to it.
  ahead_ = BackgroundWork::Run([dir = scenesDir_, name, since = AssetReadAhead::Generation()] {
    ReadFile file;
    file.data = ReadSceneFileIn(dir, name, &file.error);
    // Its pictures are hundreds of small files: read here too, not opened one by one in the
    // frame that builds it.
    if (!file.data.is_null()) {
      std::vector<std::string> names = AssetReadAhead::PicturesNamedIn(file.data);
      // And its skeletons' data, parsed, with the pictures they name.
      for (std::string& skeleton : SkeletonData::FilesNamedIn(file.data)) names.push_back(std::move(skeleton));
      AssetReadAhead::Read(names, since);
    }
    return file;
  });
}

Json SceneManager::TakeSceneFile(const std::string& name, std::string* error) {
  // Moved out whatever its name, which leaves ahead_ invalid: a result is used once at most, and
  // one for another scene is dropped.
  std::future<ReadFile> ahead = std::move(ahead_);
  const bool mine = aheadName_ == name && ahead.valid();
  aheadName_.clear();
  if (!mine) return ReadSceneFile(name, error);
  // Waits here if the worker has not finished yet.
  ReadFile file = ahead.get();
  if (error) *error = std::move(file.error);
  return std::move(file.data);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  Json data = TakeSceneFile(name, &op->error);
  if (data.is_null()) {
    Log::Error(op->error);
    // A failed operation never enters the queue, so its isDone stays false; callers must look at
    // failed as well.
    op->failed = true;
    return op;
  }
  pending_.push_back({op, std::move(data)});
  return op;
}

bool SceneManager::LoadScene(const std::string& name) {
  std::string error;
  Json data = TakeSceneFile(name, &error);
  if (data.is_null()) {
    Log::Error(error);
    return false;
  }
  Switch(name, data, nullptr);
  return true;
}

void SceneManager::CompletePendingLoad() {
  if (pending_.empty()) return;
  // Taken off the queue before the switch, so that an object woken by it can request another load
  // without disturbing this one. One load is finished per call, so two requests need two calls.
  PendingLoad load = std::move(pending_.front());
  pending_.pop_front();
  ++completedLoads_;
  Switch(load.op->sceneName, load.data, load.op.get());
  // A large scene's parsed file is tens of thousands of small blocks, freed on a worker.
  BackgroundWork::Run([data = std::move(load.data)]() mutable { data = nullptr; });
}

void SceneManager::Switch(const std::string& name, const Json& data, AsyncOperation* op) {
  // Everything of the old scene ends at once, before anything of the new one begins.
  for (const auto& root : std::vector(world_.Roots()))
    if (root->sceneId() != kPersistentSceneId) world_.DestroySceneNow(root->sceneId());
  world_.FlushDestroyed();

  const int id = nextSceneId_++;
  world_.activeSceneId(id);
  activeName_ = name;
  ObjectBuilder builder(world_, "scene " + name);
  std::vector<std::shared_ptr<GameObject>> roots;
  // One builder serves all roots, so a reference in one root may name an object in another, even a
  // later one.
  for (const Json& object : data["objects"]) roots.push_back(builder.Build(object));
  builder.ResolveFields();
  // Starts only when the fields of all roots are set, so an object that wakes early does not find
  // a later root half filled.
  for (auto& root : roots) world_.Adopt(root, nullptr, id);
  // LoadScene passes no operation. For an asynchronous load, isDone turns true only after the
  // roots have been adopted.
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
  // What this scene's build did not take.
  AssetReadAhead::Forget();
  AssetBundle::ForgetReadAhead();
  Trace::RecordStrings("scene", {{"name", name}});
}

}  // namespace platform
