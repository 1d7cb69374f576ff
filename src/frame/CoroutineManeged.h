#pragma once
// The app's delayed calls: an action after a delay of scaled game time. The calls belong to
// this component, which lives with GameLoop; none is ever cancelled.
#include <functional>

#include "platform/core/GameObject.h"

namespace Quorbit {

class CoroutineManeged : public platform::Component {
 public:
  static CoroutineManeged* Inst();

  // Runs `cb` once after `time` seconds; a delay of 0 still waits for a later frame, and
  // an empty action is skipped.
  void AddDelayCoroutine(float time, std::function<void()> cb);

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine DelayRoutine(float time, std::function<void()> cb);
};

}  // namespace Quorbit
