/*
 * Lets game code load screens, pictures and sounds through IAssetFactory without depending on the
 * bundle manager. Each override maps to one manager call, and results come back as shared
 * pointers, so a caller shares ownership of what it keeps.
 */
#pragma once
// The asset factory over the app's own bundles.
#include "frame/IAssetFactory.h"

namespace Quorbit {

class LocalAssetFactory : public IAssetFactory {
 public:
  std::shared_ptr<platform::Prefab> LoadQuorbitGameObject(const std::string& DicName, const std::string& name) override;
  std::shared_ptr<platform::Prefab> LoadUI(const std::string& name) override;
  std::shared_ptr<platform::Sprite> LoadQuorbitSprite(const std::string& abName, const std::string& name) override;
  std::shared_ptr<platform::Sprite> LoadQuorbitTexture2D(const std::string& DicName, const std::string& name) override;
  std::shared_ptr<platform::Prefab> LoadKnifePrefab(const std::string& name) override;
  std::shared_ptr<platform::Sprite> LoadKnifeSprite(const std::string& name) override;
  std::shared_ptr<platform::AudioClip> LoadKnifeAudio(const std::string& name) override;
};

}  // namespace Quorbit
