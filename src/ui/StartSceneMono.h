#pragma once
// The home scene's root: it owns the scene's panel manager, opens the home screen with the
// shade fading out, fits the canvas to the screen's shape and ticks the panels every frame.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/UIManager.h"

namespace Quorbit {

class StartSceneMono : public platform::Component {
 public:
  // Set when the component is created; nullptr outside the home scene.
  static StartSceneMono* Inst();
  // Reads the home screen's pictures before the home scene loads (while the start scene
  // waits and the window opens), so they are rasterised by the time it is first drawn, and
  // rasterises its labels.
  static void LoadPicturesAhead();

  platform::Ref<platform::CanvasScaler> m_CanvasScaler;

  // Made on first use, for the life of this scene; its first panels come off the shelf.
  UIManager& HomeUIMg();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Reflect(platform::ClassBuilder<StartSceneMono>&) {}

 private:
  PanelShelf mPanelShelf;  // the home screen and the shade, made while the scene loads
  std::unique_ptr<UIManager> mHomeUIMg;
};

}  // namespace Quorbit
