#pragma once
// A plug-in that writes down every call the bridge makes and answers with set values, so the
// services' tests see exactly what reaches the native side.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bridge/AndroidClasses.h"

namespace services_test {

struct PluginCall {
  std::string method;
  platform::JavaArgs args;
};

class RecordingPlugin : public platform::AndroidClasses {
 public:
  platform::JavaResult CallStatic(std::string_view, std::string_view method, const platform::JavaArgs& args,
                                  platform::JavaResultKind kind) override {
    calls.push_back({std::string(method), args});
    if (failing.count(std::string(method))) throw platform::JavaException("no plug-in method " + std::string(method));
    switch (kind) {
      case platform::JavaResultKind::Int: {
        auto it = ints.find(std::string(method));
        return it == ints.end() ? 0 : it->second;
      }
      case platform::JavaResultKind::Long: return int64_t{0};
      case platform::JavaResultKind::String: return std::string();
      case platform::JavaResultKind::Void: break;
    }
    return std::monostate{};
  }

  // The names of the calls so far, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (const auto& c : calls) names.push_back(c.method);
    return names;
  }
  // Every call of one method, in order.
  std::vector<platform::JavaArgs> ArgsOf(const std::string& method) const {
    std::vector<platform::JavaArgs> found;
    for (const auto& c : calls)
      if (c.method == method) found.push_back(c.args);
    return found;
  }

  std::vector<PluginCall> calls;
  std::map<std::string, int32_t> ints;
  std::set<std::string> failing;
};

// Installs a RecordingPlugin for the life of the object and puts the previous one back.
class PluginScope {
 public:
  PluginScope() {
    auto made = std::make_unique<RecordingPlugin>();
    plugin = made.get();
    previous_ = platform::AndroidClasses::Install(std::move(made));
  }
  ~PluginScope() { platform::AndroidClasses::Install(std::move(previous_)); }
  RecordingPlugin* plugin;

 private:
  std::unique_ptr<platform::AndroidClasses> previous_;
};

}  // namespace services_test
