/*
 * Looks settings up in one process-wide table, created on first use.
 */
#include "platform/bridge/PluginSettings.h"

namespace platform {

PluginSettings& PluginSettings::Instance() {
  static PluginSettings settings;
  return settings;
}

std::optional<std::string> PluginSettings::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// An entry set to empty text still counts as set; only an absent key gives the fallback.
std::string PluginSettings::Get(std::string_view key, std::string_view fallback) const {
  auto v = Get(key);
  return v ? *v : std::string(fallback);
}

}  // namespace platform
