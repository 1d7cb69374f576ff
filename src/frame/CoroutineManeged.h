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

  // The Quorbit playing screen's count-ups: the percentage, the strike's points and the
  // total. Each runs only while that screen shows; otherwise the strike adds no points.
  void PlayingUI();
  void PlayingUI_1();
  void PlayingUI_2();

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine DelayRoutine(float time, std::function<void()> cb);
};

}  // namespace Quorbit
