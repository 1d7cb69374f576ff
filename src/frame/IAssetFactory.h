#pragma once
// How game code asks for screens, pictures and knife assets.
#include <memory>
#include <string>

namespace platform {
class AudioClip;
class Prefab;
class Sprite;
}  // namespace platform

namespace Quorbit {

class IAssetFactory {
 public:
  virtual ~IAssetFactory() = default;
  virtual std::shared_ptr<platform::Prefab> LoadQuorbitGameObject(const std::string& DicName, const std::string& name) = 0;
  virtual std::shared_ptr<platform::Prefab> LoadUI(const std::string& name) = 0;
  virtual std::shared_ptr<platform::Sprite> LoadQuorbitSprite(const std::string& abName, const std::string& name) = 0;
  // A picture of a Quorbit picture group ("ball", "Shade"): one bundle of that name.
  virtual std::shared_ptr<platform::Sprite> LoadQuorbitTexture2D(const std::string& DicName, const std::string& name) = 0;
  virtual std::shared_ptr<platform::Prefab> LoadKnifePrefab(const std::string& name) = 0;
  virtual std::shared_ptr<platform::Sprite> LoadKnifeSprite(const std::string& name) = 0;
  virtual std::shared_ptr<platform::AudioClip> LoadKnifeAudio(const std::string& name) = 0;
};

}  // namespace Quorbit
