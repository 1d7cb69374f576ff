#pragma once
// A control's event (a button's click, a slider's new value): listeners added from code,
// and calls saved in the scene (an object path, a method of one of its components by name,
// an optional text argument), which is how a scene wires a button to a panel. The method
// "SetActive" with "true" or "false" switches the target object itself.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"

namespace platform {

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
  std::string argument;

  static void Reflect(ClassBuilder<PersistentCall>& c) {
    c.Field("target", &PersistentCall::target)
        .Field("method", &PersistentCall::method)
        .Field("argument", &PersistentCall::argument);
  }
  void Run() const;
};

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  // Removes the listeners added from code; the scene's calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }

  void Invoke(Args... args) {
    for (const PersistentCall& call : std::vector<PersistentCall>(persistentCalls)) call.Run();
    // A listener may add or remove listeners; this call runs the ones present now.
    const auto now = listeners_;
    for (const auto& l : now) l.second(args...);
  }

  std::vector<PersistentCall> persistentCalls;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

// In data an event is its list of saved calls.
template <class... Args>
struct Codec<UiEvent<Args...>> {
  static Json Write(const UiEvent<Args...>& e, RefWriter& refs) {
    return Codec<std::vector<PersistentCall>>::Write(e.persistentCalls, refs);
  }
  static void Read(UiEvent<Args...>& e, const Json& j, RefReader& refs) {
    Codec<std::vector<PersistentCall>>::Read(e.persistentCalls, j, refs);
  }
};

}  // namespace platform
