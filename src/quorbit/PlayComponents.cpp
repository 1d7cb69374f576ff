/*
 * Registers the classes that make up Quorbit play with the platform's component registry, each
 * under a string equal to its class name. The class and its string are two separate arguments, so
 * renaming a class leaves the registered name as it was until the string is edited as well.
 */
#include "quorbit/QuorbitComponents.h"

#include "platform/core/Reflection.h"
#include "quorbit/Detritus.h"
#include "quorbit/EffectDes.h"
#include "quorbit/GameMgr.h"
#include "quorbit/LevelController.h"
#include "quorbit/PlanetController.h"
#include "quorbit/PlanetDetail.h"
#include "quorbit/Player.h"
#include "quorbit/SliderController.h"
#include "quorbit/TearData.h"

namespace Quorbit {

void RegisterQuorbitPlayComponents() {
  platform::RegisterComponent<GameMgr>("GameMgr");
  platform::RegisterComponent<LevelController>("LevelController");
  platform::RegisterComponent<PlanetController>("PlanetController");
  platform::RegisterComponent<PlanetDetail>("PlanetDetail");
  platform::RegisterComponent<SliderController>("SliderController");
  platform::RegisterComponent<Player>("Player");
  platform::RegisterComponent<Detritus>("Detritus");
  platform::RegisterComponent<TearData>("TearData");
  platform::RegisterComponent<Tear>("Tear");
  platform::RegisterComponent<EffectDes>("EffectDes");
}

}  // namespace Quorbit
