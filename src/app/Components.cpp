#include "app/Components.h"

#include "frame/AudioController.h"
#include "frame/CoroutineManeged.h"
#include "frame/FpsTest.h"
#include "frame/GameLoop.h"
#include "frame/LoadingMove.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"
#include "knife/KnifeComponents.h"
#include "quorbit/QuorbitComponents.h"
#include "quorbit/RoundData.h"
#include "snake/SnakeComponents.h"
#include "services/ScreenRoutes.h"
#include "services/ScreenShotUtil.h"
#include "services/Shop.h"
#include "services/ShopItems.h"
#include "services/ShopScreenShotUtil.h"
#include "ui/PanelController.h"
#include "ui/LockHint.h"
#include "ui/ShadeUI.h"
#include "ui/StartGameBtn.h"
#include "ui/StartSceneMono.h"
#include "ui/StartUIScroll.h"
#include "ui/UIBaseController.h"
#include "ui/UnlockController.h"
#include "ui/UnlockedUIController.h"

namespace app {

void RegisterComponents() {
  // The snake's share text carries the main game's total, which only the app sees both of.
  TolvaneGame::Tools::Shop::ScreenRoutes::Inst().MainGameTotalScore = [] { return Quorbit::RoundData::Inst().TotalScore; };
  // Each game and service folder adds its components here as they arrive.
  platform::RegisterComponent<platform::AudioSource>("AudioSource");
  platform::RegisterAnimationComponents();
  platform::RegisterComponent<platform::Rigidbody2D>("Rigidbody2D");
  platform::RegisterComponent<platform::BoxCollider2D>("BoxCollider2D");
  platform::RegisterComponent<platform::CircleCollider2D>("CircleCollider2D");
  platform::RegisterRenderComponents();
  platform::RegisterUiComponents();
  // The frame on the persistent object of the start scene.
  platform::RegisterComponent<Quorbit::GameLoop>("GameLoop");
  platform::RegisterComponent<Quorbit::FpsTest>("FpsTest");
  platform::RegisterComponent<Quorbit::LoadingMove>("LoadingMove");
  platform::RegisterComponent<Quorbit::CoroutineManeged>("CoroutineManeged");
  platform::RegisterComponent<Quorbit::AudioController>("AudioController");
  // Services: the shop on the persistent object, the share pictures, the consent panel.
  platform::RegisterComponent<TolvaneGame::Tools::Shop::Shop>("Shop");
  platform::RegisterComponent<TolvaneGame::Tools::Shop::ShopItems>("ShopItems");
  platform::RegisterComponent<Quorbit::ScreenShotUtil>("ScreenShotUtil");
  platform::RegisterComponent<ShopScreenShotUtil>("ShopScreenShotUtil");
  platform::RegisterComponent<Quorbit::PanelController>("PanelController");
  // The home scene: its root, the shade, the game entries, hints and the snake unlock.
  platform::RegisterComponent<Quorbit::StartSceneMono>("StartSceneMono");
  platform::RegisterComponent<Quorbit::ShadeUI>("ShadeUI");
  platform::RegisterComponent<Quorbit::UIBaseController>("UIBaseController");
  platform::RegisterComponent<Quorbit::StartGameBtn>("StartGameBtn");
  platform::RegisterComponent<Quorbit::StartUIScroll>("StartUIScroll");
  platform::RegisterComponent<Quorbit::LockHint>("LockHint");
  platform::RegisterComponent<Quorbit::UnlockController>("UnlockController");
  platform::RegisterComponent<Quorbit::UnlockedUIController>("UnlockedUIController");
  // The Quorbit scene.
  Quorbit::RegisterQuorbitPlayComponents();
  Quorbit::RegisterQuorbitViewComponents();
  Quorbit::RegisterQuorbitScreenComponents();
  // The snake scene.
  Snake::RegisterSnakeComponents();
  // The knife scene.
  Knife::RegisterKnifeComponents();
}

}  // namespace app
