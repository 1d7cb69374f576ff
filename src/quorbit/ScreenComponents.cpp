// The end, revive and pause screens: the count-down component their bundles carry, and the
// classes the scene's manager makes for the names it opens them by.
#include "platform/core/Reflection.h"
#include "quorbit/EndUI.h"
#include "quorbit/PauseUI.h"
#include "quorbit/QuorbitComponents.h"
#include "quorbit/ReviveBtn.h"
#include "quorbit/ReviveUI.h"
#include "ui/UIManager.h"

namespace Quorbit {

void RegisterQuorbitScreenComponents() {
  platform::RegisterComponent<ReviveBtn>("ReviveBtn");
  UIManager::RegisterPanel<EndUI>("EndUI");
  UIManager::RegisterPanel<ReviveUI>("ReviveUI");
  UIManager::RegisterPanel<PauseUI>("PauseUI");
}

}  // namespace Quorbit
