#pragma once
// The one loader and cache of the app's asset bundles (files under the streaming-assets
// folder's "Data/"). Screens and pictures load on first request and stay for the process;
// the knife game's three bundles load when it starts and unload when any other state starts.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"

namespace platform {
class AudioClip;
class Sprite;
}

namespace Quorbit {

template <class T>
struct QuorbitAbHelper {
  std::map<std::string, std::shared_ptr<T>> AssetDic;
};

class AssetBundleManager {
 public:
  static AssetBundleManager& GetInstance();

  std::shared_ptr<platform::Prefab> GetUI(const std::string& name);
  // Has these bundles read and parsed on the workers for a scene expected soon; their first
  // load takes that work. Bundles already open are skipped. Forgotten at the next scene's load.
  void ReadAhead(const std::vector<std::string>& fileNames);
  // Reads a screen's prefab and the picture files it names, ahead of its first opening, so
  // their rasters are made on the workers (Sprite::PrepareNew) before anything draws them.
  void LoadUIPicturesAhead(const std::string& name);
  std::shared_ptr<platform::Prefab> GetQuorbitObj(const std::string& dicName, const std::string& name);
  std::shared_ptr<platform::Sprite> GetUISprite(const std::string& abName, const std::string& name);
  // The Quorbit scene's textures: the same scheme as GetUISprite, one bundle per group.
  std::shared_ptr<platform::Sprite> GetQuorbitTexture2D(const std::string& dicName, const std::string& name);

  void LoadKnifeAssetBundle();
  void UnloadKnifeAssetBundle();
  std::shared_ptr<platform::Prefab> GetKnifePerfab(const std::string& name) const;
  std::shared_ptr<platform::Sprite> GetKnifeSprite(const std::string& name) const;
  std::shared_ptr<platform::AudioClip> GetKnifeAudio(const std::string& name) const;
  size_t LoadedKnifeBundleCount() const { return mAssetBundles.size(); }

  std::map<std::string, QuorbitAbHelper<platform::Sprite>> QuorbitSpriteDic;
  std::map<std::string, QuorbitAbHelper<platform::Prefab>> QuorbitObjDic;
  QuorbitAbHelper<platform::Prefab> UIObjDic;
  const std::string mKnifePrefabName = "knifeprefab";
  const std::string mKnifeSpriteName = "knifesprite";
  const std::string mKnifeAudioName = "knifeaudio";
  std::map<std::string, std::shared_ptr<platform::Prefab>> mKnifePrefabs;
  std::map<std::string, std::shared_ptr<platform::Sprite>> mKnifeSprites;
  std::map<std::string, std::shared_ptr<platform::AudioClip>> mKnifeAudios;
  std::vector<std::shared_ptr<platform::AssetBundle>> mAssetBundles;

 private:
  AssetBundleManager() = default;
  bool IsOpen(const std::string& fileName) const;
  std::shared_ptr<platform::AssetBundle> LoadAssetBundle(const std::string& fileName);
  // Screen and picture bundles stay open: their prefabs resolve their pictures inside them.
  std::vector<std::shared_ptr<platform::AssetBundle>> mKeptBundles;
};

}  // namespace Quorbit
