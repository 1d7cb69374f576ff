#include "frame/CoroutineManeged.h"

namespace Quorbit {

namespace {
CoroutineManeged* gInst = nullptr;
}

CoroutineManeged* CoroutineManeged::Inst() { return gInst; }

void CoroutineManeged::Awake() { gInst = this; }

void CoroutineManeged::OnDestroy() {
  if (gInst == this) gInst = nullptr;
}

void CoroutineManeged::AddDelayCoroutine(float time, std::function<void()> cb) {
  StartCoroutine(DelayRoutine(time, std::move(cb)));
}

platform::Routine CoroutineManeged::DelayRoutine(float time, std::function<void()> cb) {
  co_await platform::WaitForSeconds{time};
  if (cb) cb();
}

}  // namespace Quorbit
