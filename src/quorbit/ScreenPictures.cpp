#include "quorbit/ScreenPictures.h"

#include "frame/FactoryManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/animation/UiPictures.h"
#include "quorbit/PauseUI.h"
#include "quorbit/PlayingUI.h"
#include "ui/UIManager.h"

namespace Quorbit {

void PrepareScreenPictures(UIManager& panels) {
  // The playing screen shows one grade picture at a time in one image.
  const PlayingUI* playing = panels.GetUI<PlayingUI>("PlayingUI");
  const auto grades = [playing](const platform::Image& image) {
    std::vector<std::shared_ptr<platform::Sprite>> swapped;
    if (playing && &image == playing->m_EvaluateImage.Get())
      swapped.assign(playing->m_EvaluateSprite.begin(), playing->m_EvaluateSprite.end());
    return swapped;
  };
  for (const auto& [name, panel] : panels.UIDic)
    if (platform::GameObject* shown = panel->UIObj.Get()) platform::PrepareUiPictures(*shown, grades);
  platform::GameObject* parent = panels.UIparent.Get();
  if (!parent) return;
  // Under a switched-off holder the copies neither wake nor draw.
  platform::World& world = parent->world();
  platform::GameObject* holder = world.CreateObject("screen pictures", &parent->transform());
  holder->SetActive(false);
  for (const char* name : {"EndUI", "ReviveUI", "PauseUI"}) {
    const auto bundle = panels.nameToAssetBundleNameDic.find(name);
    if (panels.UIDic.contains(name) || bundle == panels.nameToAssetBundleNameDic.end()) continue;
    const auto prefab = FactoryManager::assetFactory().LoadUI(bundle->second);
    platform::GameObject* copy = prefab ? prefab->Instantiate(&holder->transform()) : nullptr;
    if (!copy) continue;
    // The pause screen's sound button shows one of two pictures.
    const platform::Transform* sound = copy->transform().Find(PauseUI::kSoundButton);
    const bool pause = std::string_view(name) == "PauseUI";
    platform::PrepareUiPictures(*copy, [&](const platform::Image& image) {
      std::vector<std::shared_ptr<platform::Sprite>> swapped;
      if (pause && image.transform() == sound) {
        const auto both = PauseUI::SoundSprites();
        swapped.assign(both.begin(), both.end());
      }
      return swapped;
    });
  }
  world.Destroy(holder);
}

}  // namespace Quorbit
