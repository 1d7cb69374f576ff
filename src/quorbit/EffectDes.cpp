/*
 * Schedules its own object's destruction through the coroutine manager, holding a Ref so that an
 * object already gone is skipped.
 */
#include "quorbit/EffectDes.h"

#include "frame/CoroutineManeged.h"
#include "platform/core/World.h"

namespace Quorbit {

void EffectDes::Start() {
  platform::Ref<platform::GameObject> self(gameObject());
  CoroutineManeged::Inst()->AddDelayCoroutine(1, [self] {
    if (platform::GameObject* object = self.Get()) object->world().Destroy(object);
  });
}

}  // namespace Quorbit
