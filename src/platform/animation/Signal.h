#pragma once
// A list of handlers called with the same arguments: what skeleton animation states tell
// their listeners. Handlers may subscribe or unsubscribe while being called (the change
// counts from the next call); one that throws is logged and the others still run.
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // A token for Unsubscribe.
  int Subscribe(Handler handler) {
    handlers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }
  void Unsubscribe(int token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }
  void Clear() { handlers_.clear(); }

  void Emit(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) {
      try {
        handler(args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("Skeleton listener failed: ") + e.what());
      }
    }
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastToken_ = 0;
};

}  // namespace platform
