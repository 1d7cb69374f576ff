/*
 * Runs the plug-in's timers before delivering messages, so what a timer posts can arrive in the
 * same frame.
 */
#include "platform/bridge/BridgeSystem.h"

#include "platform/bridge/AndroidClasses.h"
#include "platform/bridge/NativeMessages.h"

namespace platform {

void BridgeSystem::BeginFrame() {
  AndroidClasses::Current().OnFrame(engine_.clock());
  NativeMessages::DeliverPending(engine_.world());
}

}  // namespace platform
