#include "platform/assets/AssetBundle.h"

#include <map>

#include "platform/assets/Base64.h"
#include "platform/assets/BundleFormat.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectData.h"

namespace platform {

namespace {
std::map<std::string, int>& LoadCounts() {
  static std::map<std::string, int> counts;
  return counts;
}
// Assets a bundle handed out before it was unloaded without them: they live on for the
// objects still showing them.
std::vector<std::shared_ptr<void>>& Survivors() {
  static std::vector<std::shared_ptr<void>> kept;
  return kept;
}
}  // namespace

int AssetBundle::LoadCount(const std::filesystem::path& file) {
  auto it = LoadCounts().find(file.lexically_normal().string());
  return it == LoadCounts().end() ? 0 : it->second;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  auto text = Files::ReadAll(file);
  if (!text) {
    Log::Error("cannot load asset bundle " + file.string() + ": no such file");
    return nullptr;
  }
  ++LoadCounts()[file.lexically_normal().string()];
  Json data = Json::parse(*text, nullptr, false);
  if (data.is_discarded() || !data.is_object() || data.value("format", 0) != kBundleFormat ||
      !data.contains("assets") || !data["assets"].is_array()) {
    Log::Error("cannot load asset bundle " + file.string() + ": not a bundle file");
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = data.value("bundle", file.stem().string());
  bundle->file_ = file;
  for (auto& asset : data["assets"]) {
    const std::string name = asset.value("name", std::string());
    const std::string type = asset.value("type", std::string());
    if (name.empty() || type.empty()) continue;
    Entry entry{type, type == "GameObject" ? std::move(asset["prefab"]) : std::move(asset), nullptr};
    bundle->entries_.emplace(name, std::move(entry));
  }
  return bundle;
}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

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
    prefab->data_ = e->json;
    prefab->bundle_ = weak_from_this();
    e->loaded = prefab;
  }
  return std::static_pointer_cast<Prefab>(e->loaded);
}

std::shared_ptr<Sprite> AssetBundle::LoadSprite(const std::string& name) {
  Entry* e = Find(name, "Sprite");
  if (!e) return nullptr;
  if (!e->loaded) {
    auto bytes = Base64Decode(e->json.value("data", std::string()));
    const std::string file = e->json.value("file", name);
    auto sprite = bytes ? Sprite::FromBytes(name, std::move(*bytes), file.ends_with(".svg")) : nullptr;
    if (!sprite) {
      Log::Error("asset bundle " + name_ + ": picture " + name + " is damaged");
      return nullptr;
    }
    if (auto pivot = e->json.find("pivot"); pivot != e->json.end() && pivot->size() == 2)
      sprite->pivot = {pivot->at(0).get<float>(), pivot->at(1).get<float>()};
    sprite->pixelsPerUnit = e->json.value("pixelsPerUnit", 100.0f);
    e->loaded = sprite;
  }
  return std::static_pointer_cast<Sprite>(e->loaded);
}

std::shared_ptr<AudioClip> AssetBundle::LoadAudioClip(const std::string& name) {
  Entry* e = Find(name, "AudioClip");
  if (!e) return nullptr;
  if (!e->loaded) {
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

std::shared_ptr<void> AssetBundle::AssetFor(std::type_index type, const std::string& name) {
  auto it = entries_.find(name);
  if (unloaded_ || it == entries_.end()) return nullptr;
  if (type == typeid(Sprite) && it->second.type == "Sprite") return LoadSprite(name);
  if (type == typeid(AudioClip) && it->second.type == "AudioClip") return LoadAudioClip(name);
  return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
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
  auto owner = bundle_.lock();
  if (!owner || owner->unloaded_) {
    Log::Error("prefab " + name_ + " belongs to an unloaded bundle");
    return nullptr;
  }
  AssetBundle* bundle = owner.get();
  GameObject* object = InstantiatePrefab(Engine::Current().world(), data_, parent, "bundle " + bundle->name_ + "/" + name_,
                                         [bundle](std::type_index t, const std::string& n) { return bundle->AssetFor(t, n); });
  if (object) bundle->made_.push_back(Ref<GameObject>(object));
  return object;
}

}  // namespace platform
