#include "quorbit/ScreenPictures.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/animation/UiPictures.h"
#include "quorbit/PauseUI.h"
#include "quorbit/PlayingUI.h"
#include "ui/UIManager.h"

namespace Quorbit {

void PrepareShownScreenPictures(UIManager& panels) {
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
}

void PrepareScreenMadeAhead(UIManager& panels, const char* name) {
  platform::GameObject* parent = panels.UIparent.Get();
  if (!parent || !panels.shelf) return;
  const auto bundle = panels.nameToAssetBundleNameDic.find(name);
  if (panels.UIDic.contains(name) || bundle == panels.nameToAssetBundleNameDic.end()) return;
  // A screen made ahead is measured under the UI, where it will open, inside a switched-off
  // holder so it neither wakes nor draws.
  platform::World& world = parent->world();
  platform::GameObject* holder = world.CreateObject("screen pictures", &parent->transform());
  holder->SetActive(false);
  // The pause screen's sound button shows one of two pictures.
  const bool pause = std::string_view(name) == "PauseUI";
  panels.shelf->Lend(bundle->second, &holder->transform(), [&](platform::GameObject& screen) {
    const platform::Transform* sound = screen.transform().Find(PauseUI::kSoundButton);
    platform::PrepareUiPictures(screen, [&](const platform::Image& image) {
      std::vector<std::shared_ptr<platform::Sprite>> swapped;
      if (pause && image.transform() == sound) {
        const auto both = PauseUI::SoundSprites();
        swapped.assign(both.begin(), both.end());
      }
      return swapped;
    });
  });
  world.Destroy(holder);
}

}  // namespace Quorbit
