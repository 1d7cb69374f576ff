#pragma once
// Typed reads of the desktop plug-in's settings; a malformed value is logged and the
// default used, so a typo on the command line never stops a run.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

double SettingSeconds(std::string_view key, double fallback);
// One of `choices`, or `fallback`.
std::string SettingChoice(std::string_view key, const std::vector<std::string>& choices, std::string_view fallback);

}  // namespace platform
