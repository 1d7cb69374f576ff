/*
 * Opens asset bundles by name and keeps what comes out of them in maps, so a repeated request is a
 * lookup. There are two lifetimes. Screen, object and picture requests load lazily and put their
 * bundles in mKeptBundles, which nothing here empties; the knife assets load together into their
 * own maps and go together in UnloadKnifeAssetBundle. The knife getters do not load, so
 * LoadKnifeAssetBundle has to run before them.
 */
#include "frame/AssetBundleManager.h"

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

namespace Quorbit {

AssetBundleManager& AssetBundleManager::GetInstance() {
  static AssetBundleManager* instance = new AssetBundleManager();  // lives for the process
  return *instance;
}

namespace {
// Bundle names come from the game's own tables; still, a name is never a path.
std::optional<std::filesystem::path> BundleFile(const std::string& fileName) {
  // An empty name would point at the Data folder itself, and the leading dot test also turns away
  // "..".
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.starts_with('.')) return std::nullopt;
  return platform::Files::StreamingAssetsPath() / "Data" / fileName;
}
}  // namespace

std::shared_ptr<platform::AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& fileName) {
  const auto file = BundleFile(fileName);
  // A refused name gives nullptr, which callers handle like a bundle that did not load.
  return file ? platform::AssetBundle::LoadFromFile(*file) : nullptr;
}

bool AssetBundleManager::IsOpen(const std::string& fileName) const {
  // These maps can stand for open bundles because a prefab is cached under its bundle's name and a
  // sprite group under its own. The knife bundles are not looked at.
  if (UIObjDic.AssetDic.contains(fileName) || QuorbitSpriteDic.contains(fileName)) return true;
  for (const auto& [group, prefabs] : QuorbitObjDic)
    if (prefabs.AssetDic.contains(fileName)) return true;
  return false;
}

void AssetBundleManager::ReadAhead(const std::vector<std::string>& fileNames) {
  std::vector<std::filesystem::path> files;
  for (const std::string& name : fileNames)
    if (const auto file = BundleFile(name); file && !IsOpen(name)) files.push_back(*file);
  platform::AssetBundle::ReadAhead(files);
}

std::shared_ptr<platform::Prefab> AssetBundleManager::GetUI(const std::string& name) {
  if (auto it = UIObjDic.AssetDic.find(name); it != UIObjDic.AssetDic.end()) return it->second;
  auto bundle = LoadAssetBundle(name);
  if (!bundle) return nullptr;
  // Kept before the prefab is looked for, so the bundle stays open even when the prefab is not
  // found.
  mKeptBundles.push_back(bundle);
  auto prefab = bundle->LoadPrefab(name);
  // Only a found prefab is cached; after a miss the next request loads the bundle again.
  if (prefab) UIObjDic.AssetDic[name] = prefab;
  return prefab;
}

void AssetBundleManager::LoadUIPicturesAhead(const std::string& name) {
  const auto prefab = GetUI(name);
  if (!prefab) return;
  // A sprite field holds the picture's file name; the load is cached, so opening finds it.
  const auto visit = [](const auto& self, const platform::Json& j) -> void {
    if (j.is_string()) {
      const auto& text = j.get_ref<const std::string&>();
      if (text.ends_with(".svg") || text.ends_with(".png")) platform::Sprite::Load(text);
    } else if (j.is_structured()) {
      for (const auto& item : j) self(self, item);
    }
  };
  visit(visit, prefab->data());
}

std::shared_ptr<platform::Prefab> AssetBundleManager::GetQuorbitObj(const std::string& dicName, const std::string& name) {
  // dicName only picks the cache group; the bundle opened is `name`. The same name requested under
  // two groups is loaded and cached once for each.
  auto& group = QuorbitObjDic[dicName].AssetDic;
  if (auto it = group.find(name); it != group.end()) return it->second;
  auto bundle = LoadAssetBundle(name);
  if (!bundle) return nullptr;
  mKeptBundles.push_back(bundle);
  auto prefab = bundle->LoadPrefab(name);
  if (prefab) group[name] = prefab;
  return prefab;
}

std::shared_ptr<platform::Sprite> AssetBundleManager::GetUISprite(const std::string& abName, const std::string& name) {
  auto group = QuorbitSpriteDic.find(abName);
  if (group == QuorbitSpriteDic.end()) {
    auto bundle = LoadAssetBundle(abName);
    if (!bundle) return nullptr;
    mKeptBundles.push_back(bundle);
    QuorbitAbHelper<platform::Sprite> sprites;
    // The bundle's pictures are all cached at once, so later requests for this abName do not open
    // it again. Of two with the same name the last one stays.
    for (auto& sprite : bundle->LoadAllSprites()) sprites.AssetDic[sprite->name()] = sprite;
    group = QuorbitSpriteDic.emplace(abName, std::move(sprites)).first;
  }
  auto it = group->second.AssetDic.find(name);
  if (it == group->second.AssetDic.end()) {
    platform::Log::Error("no picture " + name + " in bundle " + abName);
    return nullptr;
  }
  return it->second;
}

std::shared_ptr<platform::Sprite> AssetBundleManager::GetQuorbitTexture2D(const std::string& dicName,
                                                                         const std::string& name) {
  return GetUISprite(dicName, name);
}

namespace {
// A second asset of the same kind and name is refused with a message; the first stays.
template <class T>
void AddOnce(std::map<std::string, std::shared_ptr<T>>& into, const std::string& name, std::shared_ptr<T> asset,
             const std::string& bundle) {
  if (!into.emplace(name, std::move(asset)).second)
    platform::Log::Error("bundle " + bundle + " has a second asset named " + name + "; keeping the first");
}
}  // namespace

// The three bundles load independently: when one fails, its map gains nothing and the others still
// fill. Unload before loading again, or names still in the maps are refused as duplicates.
void AssetBundleManager::LoadKnifeAssetBundle() {
  if (auto bundle = LoadAssetBundle(mKnifeSpriteName)) {
    mAssetBundles.push_back(bundle);
    for (auto& sprite : bundle->LoadAllSprites()) AddOnce(mKnifeSprites, sprite->name(), sprite, mKnifeSpriteName);
  }
  if (auto bundle = LoadAssetBundle(mKnifePrefabName)) {
    mAssetBundles.push_back(bundle);
    for (auto& prefab : bundle->LoadAllPrefabs()) AddOnce(mKnifePrefabs, prefab->name(), prefab, mKnifePrefabName);
  }
  if (auto bundle = LoadAssetBundle(mKnifeAudioName)) {
    mAssetBundles.push_back(bundle);
    for (auto& clip : bundle->LoadAllAudioClips()) AddOnce(mKnifeAudios, clip->name(), clip, mKnifeAudioName);
  }
}

void AssetBundleManager::UnloadKnifeAssetBundle() {
  // The maps are emptied before the bundles are unloaded, so the getters cannot hand out an asset
  // of an unloaded bundle.
  mKnifePrefabs.clear();
  mKnifeSprites.clear();
  mKnifeAudios.clear();
  while (!mAssetBundles.empty()) {
    mAssetBundles.front()->Unload(true);
    mAssetBundles.erase(mAssetBundles.begin());
  }
}

// Gives nullptr for an unknown name, which is also what the knife getters return before the load
// and after the unload.
template <class T>
static std::shared_ptr<T> Lookup(const std::map<std::string, std::shared_ptr<T>>& dic, const std::string& name) {
  auto it = dic.find(name);
  return it == dic.end() ? nullptr : it->second;
}

std::shared_ptr<platform::Prefab> AssetBundleManager::GetKnifePerfab(const std::string& name) const {
  return Lookup(mKnifePrefabs, name);
}
std::shared_ptr<platform::Sprite> AssetBundleManager::GetKnifeSprite(const std::string& name) const {
  return Lookup(mKnifeSprites, name);
}
std::shared_ptr<platform::AudioClip> AssetBundleManager::GetKnifeAudio(const std::string& name) const {
  return Lookup(mKnifeAudios, name);
}

}  // namespace Quorbit
