/*
 * Publishes the component for Inst when it wakes and withdraws it when it is destroyed.
 */
#include "quorbit/LevelController.h"

namespace Quorbit {

namespace {
LevelController* gInst = nullptr;
}

LevelController* LevelController::Inst() { return gInst; }

void LevelController::Awake() { gInst = this; }

void LevelController::OnDestroy() {
  if (gInst == this) gInst = nullptr;
}

}  // namespace Quorbit
