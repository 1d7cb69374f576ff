/*
 * Reads bundle files of prefabs, sprites and sounds and hands their assets out as shared objects.
 * Read parses and checks a whole file without touching any bundle, so ReadAhead can run it on a
 * worker; LoadFromFile takes that result, or reads on the spot, and makes the bundle. Each asset
 * is built at its first request and kept in its entry, so later requests share it. Unload empties
 * the bundle, after which its prefabs can no longer be instantiated.
 */
#include "platform/assets/AssetBundle.h"

#include <cmath>
#include <limits>
#include <future>
#include <map>
#include <mutex>

#include "platform/assets/Base64.h"
#include "platform/assets/BundleFormat.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgSize.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/ObjectData.h"

namespace platform {

namespace {
// Keyed by normalised path. Hold gCountsMutex while using it, as Read may run on several workers
// at once.
std::map<std::string, int>& LoadCounts() {
  static std::map<std::string, int> counts;
  return counts;
}
// Assets a bundle handed out before it was unloaded without them: they live on for the
// objects still showing them.
std::vector<std::shared_ptr<void>>& Survivors() {
  // Nothing takes entries out again, so what lands here lives until the process ends.
  static std::vector<std::shared_ptr<void>> kept;
  return kept;
}
}  // namespace

namespace {
std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The values are read as float later, so the limit is float's: 1e39 is a fine double but is
// refused here.
bool IsFloat(const Json& v) { return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max(); }

// What is wrong with one entry of "assets", or empty. Everything read later from the
// entry is checked here, so a damaged file is refused whole at load.
std::string CheckAsset(const Json& asset, size_t index) {
  // Counts from 1 for the reader, so index 0 is "asset 1", until the name is known to be a text
  // and can be used instead.
  std::string what = "asset " + std::to_string(index + 1);
  if (!asset.is_object()) return what + " is " + asset.type_name() + ", not an object";
  // value() with a string default throws on a value of another type, so these keys are checked
  // before anything reads them that way.
  for (const char* key : {"name", "type", "file", "data"})
    if (auto it = asset.find(key); it != asset.end() && !it->is_string())
      return what + ": " + Quoted(key) + " must be a text";
  const std::string name = asset.value("name", std::string());
  const std::string type = asset.value("type", std::string());
  if (name.empty() || type.empty()) return {};  // skipped, as always
  what = "asset " + Quoted(name) + " (" + type + ")";
  if (type == "GameObject") {
    const auto prefab = asset.find("prefab");
    if (prefab == asset.end()) return what + ": no \"prefab\"";
    if (auto problem = CheckObjectData(*prefab); !problem.empty()) return what + ": " + problem;
  }
  if (type == "Sprite" || type == "AudioClip")
    if (!asset.contains("data")) return what + ": no \"data\"";
  if (type == "Sprite") {
    // LoadSprite reads elements 0 and 1 without checking, which holds because exactly two numbers
    // are demanded here.
    if (auto pivot = asset.find("pivot");
        pivot != asset.end() && !(pivot->is_array() && pivot->size() == 2 && IsFloat(pivot->at(0)) && IsFloat(pivot->at(1))))
      return what + ": \"pivot\" must be an array of 2 numbers";
    if (auto ppu = asset.find("pixelsPerUnit"); ppu != asset.end() && !(IsFloat(*ppu) && ppu->get<double>() > 0))
      return what + ": \"pixelsPerUnit\" must be a number above 0";
  }
  return {};
}

// Returns the first problem found, or an empty string when the file may be used. The format is
// tested before the assets, so a file of another format is reported as that and not as a damaged
// asset.
std::string CheckBundle(const Json& data) {
  if (!data.is_object()) return "not a bundle file";
  if (auto format = data.find("format"); format == data.end() || !format->is_number_integer() || *format != kBundleFormat)
    return "not a bundle file of format " + std::to_string(kBundleFormat);
  if (auto name = data.find("bundle"); name != data.end() && !name->is_string()) return "\"bundle\" must be a text";
  const auto assets = data.find("assets");
  if (assets == data.end() || !assets->is_array()) return "not a bundle file (no \"assets\" array)";
  for (size_t i = 0; i < assets->size(); ++i)
    if (auto problem = CheckAsset(assets->at(i), i); !problem.empty()) return problem;
  return {};
}
}  // namespace

namespace {
std::mutex gCountsMutex;
}  // namespace

// Reports failure through Contents::error and logs nothing itself; LoadFromFile does the logging
// when it takes the result.
AssetBundle::Contents AssetBundle::Read(const std::filesystem::path& file) {
  std::string why;
  auto text = Files::ReadAll(file, &why);
  // The system's reason: a bundle we may not read is not a missing one.
  if (!text) return {{}, {}, "cannot load asset bundle: " + why};
  {
    // The block keeps the lock to the count alone, not the parsing. A file counts once its bytes
    // are read, even if it is refused below; one that cannot be read does not count.
    std::lock_guard lock(gCountsMutex);
    ++LoadCounts()[file.lexically_normal().string()];
  }
  const std::string failure = "cannot load asset bundle " + file.string() + ": ";
  Json data = ParseDataText(*text, &why);
  if (data.is_discarded()) return {{}, {}, failure + "not a bundle file (" + why + ")"};
  // Nothing is taken from the data before this check, and the code that reads entries later relies
  // on it.
  if (why = CheckBundle(data); !why.empty()) return {{}, {}, failure + why};
  // Without a "bundle" name the file's own name serves, minus its extension: menu.json becomes
  // menu.
  Contents contents{data.value("bundle", file.stem().string()), {}, {}};
  for (auto& asset : data["assets"]) {
    const std::string name = asset.value("name", std::string());
    const std::string type = asset.value("type", std::string());
    if (name.empty() || type.empty()) continue;
    // A prefab keeps just its "prefab" tree, other types the whole object. The move empties the
    // source, which is why name and type were copied out first.
    Entry entry{type, type == "GameObject" ? std::move(asset["prefab"]) : std::move(asset), nullptr, {}, {}};
    if (type == "Sprite") {
      // Decoding here puts the work on the worker when the file is read ahead. The base64 text is
      // then erased so the picture is not held twice.
      entry.bytes = Base64Decode(entry.json.value("data", std::string()));
      entry.json.erase("data");
      // Bytes that did not decode are let through here; LoadSprite reports them when the picture
      // is asked for.
      if (entry.bytes && entry.json.value("file", name).ends_with(".svg")) entry.svgSize = ReadSvgSize(*entry.bytes);
    }
    contents.entries.emplace(name, std::move(entry));
  }
  return contents;
}

// One read in flight: its result to come, and the job number by which LoadFromFile can promote it.
struct AssetBundle::Ahead {
  std::future<Contents> read;
  uint64_t job = 0;
};

// Has no lock, unlike the load counts: ReadAhead, ForgetReadAhead and LoadFromFile belong on one
// thread, and only Read itself runs on workers.
std::map<std::string, AssetBundle::Ahead>& AssetBundle::ReadsAhead() {
  static std::map<std::string, Ahead> ahead;
  return ahead;
}

int AssetBundle::LoadCount(const std::filesystem::path& file) {
  std::lock_guard lock(gCountsMutex);
  auto it = LoadCounts().find(file.lexically_normal().string());
  return it == LoadCounts().end() ? 0 : it->second;
}

void AssetBundle::ReadAhead(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    // operator[] makes an empty slot for a new file, and an invalid future marks it as such.
    // Asking twice for a file therefore starts one read.
    Ahead& ahead = ReadsAhead()[file.lexically_normal().string()];
    if (!ahead.read.valid()) ahead.read = BackgroundWork::Run([file] { return Read(file); }, &ahead.job);
  }
}

void AssetBundle::ForgetReadAhead() { ReadsAhead().clear(); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  Contents read;
  if (auto ahead = ReadsAhead().find(file.lexically_normal().string()); ahead != ReadsAhead().end()) {
    // Taken out of the map before waiting, so a result serves one load; loading the same file
    // again reads it again.
    Ahead taken = std::move(ahead->second);
    ReadsAhead().erase(ahead);
    if (!IsReady(taken.read)) BackgroundWork::Promote(taken.job);  // this frame waits for it
    read = taken.read.get();
  } else {
    read = Read(file);
  }
  if (!read.error.empty()) {
    Log::Error(read.error);
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(read.name);
  bundle->file_ = file;
  bundle->entries_ = std::move(read.entries);
  return bundle;
}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

// An unloaded bundle, an unknown name and a name of another type all log and give nullptr. The
// pointer returned is good only until Unload clears the entries.
AssetBundle::Entry* AssetBundle::Find(const std::string& name, const char* type) {
  if (unloaded_) {
    Log::Error("asset bundle " + name_ + " was unloaded; cannot load " + name);
    return nullptr;
  }
  auto it = entries_.find(name);
  if (it == entries_.end() || it->second.type != type) {
    Log::Error("asset bundle " + name_ + " has no " + type + " named " + name);
    return nullptr;
  }
  return &it->second;
}

std::shared_ptr<Prefab> AssetBundle::LoadPrefab(const std::string& name) {
  Entry* e = Find(name, "GameObject");
  if (!e) return nullptr;
  if (!e->loaded) {
    auto prefab = std::make_shared<Prefab>();
    prefab->name_ = name;
    prefab->data_ = std::move(e->json);  // the prefab is the entry's only reader from now on
    // Weak because the entry owns the prefab: a strong pointer back would be a cycle that keeps
    // the bundle alive for ever.
    prefab->bundle_ = weak_from_this();
    e->loaded = prefab;
  }
  return std::static_pointer_cast<Prefab>(e->loaded);
}

std::shared_ptr<Sprite> AssetBundle::LoadSprite(const std::string& name) {
  Entry* e = Find(name, "Sprite");
  if (!e) return nullptr;
  if (!e->loaded) {
    const std::string file = e->json.value("file", name);
    // Undecodable bytes and a picture that cannot be made end in the same error. `loaded` stays
    // empty then, so a later request tries and logs again.
    auto sprite = e->bytes ? Sprite::FromBytes(name, *e->bytes, file.ends_with(".svg"), e->svgSize) : nullptr;
    if (!sprite) {
      Log::Error("asset bundle " + name_ + ": picture " + name + " is damaged");
      return nullptr;
    }
    if (auto pivot = e->json.find("pivot"); pivot != e->json.end())
      sprite->pivot = {pivot->at(0).get<float>(), pivot->at(1).get<float>()};
    sprite->pixelsPerUnit = e->json.value("pixelsPerUnit", 100.0f);
    e->loaded = sprite;
    e->bytes.reset();  // the sprite holds them now
  }
  return std::static_pointer_cast<Sprite>(e->loaded);
}

std::shared_ptr<AudioClip> AssetBundle::LoadAudioClip(const std::string& name) {
  Entry* e = Find(name, "AudioClip");
  if (!e) return nullptr;
  if (!e->loaded) {
    // Sounds, unlike sprites, stay base64 text until first asked for, so the decoding falls on
    // this call.
    auto bytes = Base64Decode(e->json.value("data", std::string()));
    auto clip = bytes ? AudioClip::FromBytes(*bytes, e->json.value("file", name)) : nullptr;
    if (!clip) {
      Log::Error("asset bundle " + name_ + ": sound " + name + " is damaged");
      return nullptr;
    }
    e->loaded = clip;
  }
  return std::static_pointer_cast<AudioClip>(e->loaded);
}


// Testing the type first keeps Find from logging an error for each asset of another kind. The Load
// call fills entries but adds or removes none, so the loop stays valid; the two methods below work
// alike.
std::vector<std::shared_ptr<Prefab>> AssetBundle::LoadAllPrefabs() {
  std::vector<std::shared_ptr<Prefab>> all;
  for (auto& [name, e] : entries_)
    if (e.type == "GameObject")
      if (auto p = LoadPrefab(name)) all.push_back(p);
  return all;
}

std::vector<std::shared_ptr<Sprite>> AssetBundle::LoadAllSprites() {
  std::vector<std::shared_ptr<Sprite>> all;
  for (auto& [name, e] : entries_)
    if (e.type == "Sprite")
      if (auto s = LoadSprite(name)) all.push_back(s);
  return all;
}

std::vector<std::shared_ptr<AudioClip>> AssetBundle::LoadAllAudioClips() {
  std::vector<std::shared_ptr<AudioClip>> all;
  for (auto& [name, e] : entries_)
    if (e.type == "AudioClip")
      if (auto c = LoadAudioClip(name)) all.push_back(c);
  return all;
}

// The lookup used while a prefab is instantiated. Unlike Find it stays silent about a name the
// bundle lacks, and it answers for sprites and sounds only.
std::shared_ptr<void> AssetBundle::AssetFor(std::type_index type, const std::string& name) {
  auto it = entries_.find(name);
  if (unloaded_ || it == entries_.end()) return nullptr;
  if (type == typeid(Sprite) && it->second.type == "Sprite") return LoadSprite(name);
  if (type == typeid(AudioClip) && it->second.type == "AudioClip") return LoadAudioClip(name);
  return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // The first call decides: Unload(true) after Unload(false) destroys nothing more.
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadAllLoadedObjects) {
    if (Engine::HasCurrent())
      for (auto& object : made_)
        if (GameObject* o = object.Get()) Engine::Current().world().Destroy(o);
  } else {
    for (auto& [name, e] : entries_)
      if (e.loaded && e.type != "GameObject") Survivors().push_back(e.loaded);
  }
  entries_.clear();
  made_.clear();
}

GameObject* Prefab::Instantiate(Transform* parent) const {
  // Holding the owner for the whole call keeps the raw pointer in the lookup below valid. The lock
  // fails when the bundle is destroyed; unloaded_ covers one that is unloaded but still held.
  auto owner = bundle_.lock();
  if (!owner || owner->unloaded_) {
    Log::Error("prefab " + name_ + " belongs to an unloaded bundle");
    return nullptr;
  }
  AssetBundle* bundle = owner.get();
  GameObject* object = InstantiatePrefab(Engine::Current().world(), data_, parent, "bundle " + bundle->name_ + "/" + name_,
                                         [bundle](std::type_index t, const std::string& n) { return bundle->AssetFor(t, n); });
  // Recorded so that Unload(true) can find and destroy the instance.
  if (object) bundle->made_.push_back(Ref<GameObject>(object));
  return object;
}

}  // namespace platform
