#include "ui/PanelShelf.h"

#include "frame/FactoryManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Engine.h"

namespace Quorbit {

void PanelShelf::Fill(const std::vector<std::string>& assetNames) {
  if (!holder_) {
    platform::GameObject* holder = platform::Engine::Current().world().CreateObject("PanelShelf");
    holder->SetActive(false);  // what is made under it sleeps
    holder_ = platform::Ref<platform::GameObject>(holder);
  }
  for (const std::string& name : assetNames) {
    if (made_.count(name)) continue;
    // A missing one is reported here, and again when its panel is opened.
    if (auto prefab = FactoryManager::assetFactory().LoadUI(name))
      if (platform::GameObject* object = prefab->Instantiate(&holder_->transform())) {
        made_.emplace(name, platform::Ref<platform::GameObject>(object));
        // Its animations are read and bound now too, to the pose it wakes in.
        platform::Animator::BindAhead(*object);
      }
  }
}

platform::GameObject* PanelShelf::Take(const std::string& assetName, platform::Transform* parent) {
  auto it = made_.find(assetName);
  if (it == made_.end()) return nullptr;
  platform::GameObject* object = it->second.Get();
  made_.erase(it);
  if (object) object->transform().SetParent(parent, false);  // local layout kept, as made there
  return object;
}

bool PanelShelf::Lend(const std::string& assetName, platform::Transform* parent,
                      const std::function<void(platform::GameObject&)>& look) {
  auto it = made_.find(assetName);
  platform::GameObject* object = it == made_.end() ? nullptr : it->second.Get();
  if (!object || !holder_) return false;
  object->transform().SetParent(parent, false);
  look(*object);
  object->transform().SetParent(&holder_->transform(), false);
  return true;
}

}  // namespace Quorbit
