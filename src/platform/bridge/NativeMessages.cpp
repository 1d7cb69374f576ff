#include "platform/bridge/NativeMessages.h"

#include <exception>
#include <mutex>

#include "platform/core/World.h"
#include "platform/driver/Trace.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
// Java callbacks arrive on the JVM's threads; the queue is the only shared state.
std::mutex gMutex;
std::vector<NativeMessage> gQueue;

void Deliver(World& world, const NativeMessage& m) {
  if (Trace::Current()) {
    nlohmann::ordered_json record;
    record["receiver"] = m.object;
    record["method"] = m.method;
    record["payload"] = m.payload;
    Trace::Record("callback", std::move(record));
  }

  GameObject* receiver = world.Find(m.object);
  if (!receiver || receiver->name != m.object) {
    Log::Error("Native message " + m.method + " dropped: no object named \"" + m.object + "\"");
    return;
  }
  try {
    receiver->SendMessage(m.method, m.payload);
  } catch (const std::exception& e) {
    Log::Error("Native message " + m.method + " to \"" + m.object + "\" failed: " + e.what());
  }
}
}  // namespace

void NativeMessages::Post(NativeMessage message) {
  std::lock_guard lock(gMutex);
  gQueue.push_back(std::move(message));
}

void NativeMessages::DeliverPending(World& world) {
  std::vector<NativeMessage> batch;
  {
    std::lock_guard lock(gMutex);
    batch.swap(gQueue);
  }
  // Messages posted by a handler wait for the next frame, as they would on a device.
  for (const auto& m : batch) Deliver(world, m);
}

std::vector<NativeMessage> NativeMessages::Pending() {
  std::lock_guard lock(gMutex);
  return gQueue;
}

void NativeMessages::Clear() {
  std::lock_guard lock(gMutex);
  gQueue.clear();
}

}  // namespace platform
