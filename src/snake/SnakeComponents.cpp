/*
 * Ties each component class of the snake scene to a name string in the platform's registry. A new
 * component needs its header above and a line in the function below.
 */
#include "snake/SnakeComponents.h"

#include "platform/core/Reflection.h"
#include "snake/AutoDestroy.h"
#include "snake/AutoDestroyBar.h"
#include "snake/Ball.h"
#include "snake/BarManager.h"
#include "snake/BlocksManager.h"
#include "snake/BurstLife.h"
#include "snake/CameraMovement.h"
#include "snake/EndUIController.h"
#include "snake/FoodBehavior.h"
#include "snake/FoodManager.h"
#include "snake/GameController.h"
#include "snake/HitBoxBehavior.h"
#include "snake/ReviveUIController.h"
#include "snake/SetUIController.h"
#include "snake/ShieldMessage.h"
#include "snake/SnakeMovement.h"

namespace Snake {

// The names are plain strings, so the compiler does not notice a misspelt or repeated one.
// Renaming a class leaves its registered name as it is, and anything that looks the component up
// by name depends on that string.
void RegisterSnakeComponents() {
  // Qualified names: the Quorbit scene has a camera mover and a controller of its own.
  platform::RegisterComponent<GameController>("Snake.GameController");
  platform::RegisterComponent<SnakeMovement>("SnakeMovement");
  platform::RegisterComponent<Ball>("Ball");
  platform::RegisterComponent<HitBoxBehavior>("HitBoxBehavior");
  platform::RegisterComponent<ShieldMessage>("ShieldMessage");
  // Carries the prefix for the same reason as the controller above; the names without one must not
  // be reused by another scene's components.
  platform::RegisterComponent<CameraMovement>("Snake.CameraMovement");
  platform::RegisterComponent<BlocksManager>("BlocksManager");
  platform::RegisterComponent<FoodManager>("FoodManager");
  platform::RegisterComponent<BarManager>("BarManager");
  platform::RegisterComponent<AutoDestroy>("AutoDestroy");
  platform::RegisterComponent<FoodBehavior>("FoodBehavior");
  platform::RegisterComponent<AutoDestroyBar>("AutoDestroyBar");
  platform::RegisterComponent<BurstLife>("BurstLife");
  platform::RegisterComponent<ReviveUIController>("ReviveUIController");
  platform::RegisterComponent<EndUIController>("EndUIController");
  platform::RegisterComponent<SetUIController>("SetUIController");
}

}  // namespace Snake
