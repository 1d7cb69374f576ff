#pragma once
// Hooks the bridge into the frame: at the start of each frame the Android classes run their
// timers and the queued native messages are delivered. One per engine, through
// Engine::System<BridgeSystem>(); the desktop plug-in asks for it on its first call.
#include "platform/core/Engine.h"

namespace platform {

class BridgeSystem : public EngineSystem {
 public:
  explicit BridgeSystem(Engine& engine) : engine_(engine) {}
  void BeginFrame() override;

 private:
  Engine& engine_;
};

}  // namespace platform
