/*
 * Answers each asset request by passing it straight to the one AssetBundleManager. Nothing is
 * cached or checked at this level, so a caller gets exactly what the manager returns, including an
 * empty pointer.
 */
#include "frame/LocalAssetFactory.h"

#include "frame/AssetBundleManager.h"

namespace Quorbit {

// Looked up on each call instead of being stored, so the factory holds no state and can be built
// before the manager exists.
static AssetBundleManager& Manager() { return AssetBundleManager::GetInstance(); }

std::shared_ptr<platform::Prefab> LocalAssetFactory::LoadQuorbitGameObject(const std::string& DicName,
                                                                           const std::string& name) {
  return Manager().GetQuorbitObj(DicName, name);
}
std::shared_ptr<platform::Prefab> LocalAssetFactory::LoadUI(const std::string& name) { return Manager().GetUI(name); }
std::shared_ptr<platform::Sprite> LocalAssetFactory::LoadQuorbitSprite(const std::string& abName,
                                                                       const std::string& name) {
  // Sprites named by bundle come from the manager's UI sprite lookup, while picture groups take
  // the separate path in LoadQuorbitTexture2D.
  return Manager().GetUISprite(abName, name);
}
std::shared_ptr<platform::Sprite> LocalAssetFactory::LoadQuorbitTexture2D(const std::string& DicName,
                                                                          const std::string& name) {
  return Manager().GetQuorbitTexture2D(DicName, name);
}
std::shared_ptr<platform::Prefab> LocalAssetFactory::LoadKnifePrefab(const std::string& name) {
  return Manager().GetKnifePerfab(name);
}
std::shared_ptr<platform::Sprite> LocalAssetFactory::LoadKnifeSprite(const std::string& name) {
  return Manager().GetKnifeSprite(name);
}
std::shared_ptr<platform::AudioClip> LocalAssetFactory::LoadKnifeAudio(const std::string& name) {
  return Manager().GetKnifeAudio(name);
}

}  // namespace Quorbit
