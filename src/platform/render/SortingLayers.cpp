/*
 * Keeps one process-wide list of layer names and turns a name into its position there, which
 * serves as drawing order.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "platform/log/Log.h"

namespace platform {

namespace {
std::vector<std::string>& Table() {
  static std::vector<std::string> names = {"background", "Default", "Foreground", "Effects", "UI"};
  return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return Table(); }

// Indices handed out earlier are not updated, so they may name different layers afterwards.
void SortingLayers::Define(std::vector<std::string> backToFront) { Table() = std::move(backToFront); }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Table();
  if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
    return static_cast<int>(it - names.begin());
  // Outlives Define, so a name already reported stays silent under a new table.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    Log::Error("unknown sorting layer \"" + std::string(name) + "\"; drawing it as \"Default\"");
  auto fallback = std::find(names.begin(), names.end(), "Default");
  // With the starting table this gives 1; without "Default", even when empty, 0.
  return fallback == names.end() ? 0 : static_cast<int>(fallback - names.begin());
}

}  // namespace platform
