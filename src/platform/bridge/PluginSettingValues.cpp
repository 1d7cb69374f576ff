/*
 * Turns a setting's text into a checked value. An unset key gives the fallback silently; unusable
 * text logs an error at each read.
 */
#include "platform/bridge/PluginSettingValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/bridge/PluginSettings.h"
#include "platform/core/Decimal.h"
#include "platform/log/Log.h"

namespace platform {

// Zero is accepted, so a wait can be switched off; "-1" gives the fallback.
double SettingSeconds(std::string_view key, double fallback) {
  const auto text = PluginSettings::Instance().Get(key);
  if (!text) return fallback;
  const std::optional<double> value = ParseDecimal(*text);
  if (!value || *value < 0) {
    Log::Error("Desktop plug-in: " + std::string(key) + " \"" + *text + "\" is not a number of seconds");
    return fallback;
  }
  return *value;
}

// The match is exact, including case. The fallback is returned without being checked against the
// choices.
std::string SettingChoice(std::string_view key, const std::vector<std::string>& choices, std::string_view fallback) {
  const auto text = PluginSettings::Instance().Get(key);
  if (!text) return std::string(fallback);
  if (std::find(choices.begin(), choices.end(), *text) != choices.end()) return *text;
  Log::Error("Desktop plug-in: " + std::string(key) + " \"" + *text + "\" is not one of its choices");
  return std::string(fallback);
}

}  // namespace platform
