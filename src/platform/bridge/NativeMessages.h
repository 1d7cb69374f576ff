#pragma once
// Messages from native code to scene objects: (object name, method name, one string). They
// may be posted from any thread; they are delivered on the main thread at the start of a
// frame, each to the named method of every component of the active object of that name.
#include <string>
#include <vector>

namespace platform {

class World;

struct NativeMessage {
  std::string object;
  std::string method;
  std::string payload;
  bool operator==(const NativeMessage&) const = default;
};

class NativeMessages {
 public:
  // Any thread.
  static void Post(NativeMessage message);
  // Main thread: delivers everything queued so far, in order, recording each as a trace
  // `callback` {receiver, method, payload}. A message for an object that does not exist or a
  // method no component has is logged and dropped; a handler that throws is logged and the
  // next message still goes out.
  static void DeliverPending(World& world);
  // What is waiting, without delivering it.
  static std::vector<NativeMessage> Pending();
  static void Clear();
};

}  // namespace platform
