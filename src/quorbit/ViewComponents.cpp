/*
 * Registers the component types of the play's view with the platform, each under a string name, in
 * one call that does nothing else.
 */
#include "quorbit/QuorbitComponents.h"

#include "platform/core/Reflection.h"
#include "quorbit/AnimatorController.h"
#include "quorbit/CamearController.h"
#include "quorbit/FogConltroller.h"
#include "quorbit/ScoreAniEnd.h"
#include "quorbit/StarController.h"
#include "quorbit/UIBackground.h"
#include "quorbit/UIStar.h"
#include "quorbit/backgroundController.h"

namespace Quorbit {

// Each string repeats its class name letter for letter, odd spellings included. The compiler does
// not compare the two, so renaming a class leaves its registered name unchanged.
void RegisterQuorbitViewComponents() {
  platform::RegisterComponent<CamearController>("CamearController");
  platform::RegisterComponent<backgroundController>("backgroundController");
  platform::RegisterComponent<StarController>("StarController");
  platform::RegisterComponent<FogConltroller>("FogConltroller");
  platform::RegisterComponent<AnimatorController>("AnimatorController");
  platform::RegisterComponent<UIStar>("UIStar");
  platform::RegisterComponent<UIBackground>("UIBackground");
  platform::RegisterComponent<ScoreAniEnd>("ScoreAniEnd");
}

}  // namespace Quorbit
