#pragma once
// The app's persistent root: fixes the frame rate, loads the saved record, starts the
// network clock and drives the scene states from the fixed step.
#include "frame/SceneStateController.h"
#include "platform/core/GameObject.h"

namespace Quorbit {

class GameLoop : public platform::Component {
 public:
  // The one controller of scene states; empty before the start scene's first frame.
  static SceneStateController* mSceneController();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  // First-run and daily bookkeeping, once at start.
  void StartEvent();

  static void Reflect(platform::ClassBuilder<GameLoop>&) {}

 private:
  static void FirstOpenReport();
};

}  // namespace Quorbit
