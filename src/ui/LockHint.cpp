#include "ui/LockHint.h"

#include "frame/CoroutineManeged.h"
#include "platform/core/World.h"

namespace Quorbit {

void LockHint::Start() {
  platform::Ref<LockHint> self(this);
  if (CoroutineManeged* calls = CoroutineManeged::Inst()) {
    calls->AddDelayCoroutine(kLifetime, [self] {
      if (LockHint* hint = self.Get()) hint->Vanish();
    });
  } else {
    Invoke("Vanish", kLifetime);  // outside the app's frame (a gallery): time it ourselves
  }
}

void LockHint::Vanish() { gameObject()->world().Destroy(gameObject()); }

}  // namespace Quorbit
