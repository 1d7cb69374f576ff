#pragma once
// Settings of the desktop stand-in for the native plug-in, from `--plugin KEY=VALUE` and the
// script's `plugin KEY VALUE`. The plug-in reads them when it acts, so a change made in the
// middle of a run applies from then on.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PluginSettings {
 public:
  static PluginSettings& Instance();
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  std::optional<std::string> Get(std::string_view key) const;
  std::string Get(std::string_view key, std::string_view fallback) const;
  void Clear() { values_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
