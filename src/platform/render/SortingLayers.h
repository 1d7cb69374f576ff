#pragma once
// The sorting layer table: names in drawing order, back to front. The game's layers are
// "background" then "Default", then the ones below; a game may redefine the table at boot.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SortingLayers {
  static const std::vector<std::string>& Names();
  static void Define(std::vector<std::string> backToFront);
  // The layer's place in the table; an unknown name logs an error once and sorts as "Default".
  static int IndexOf(std::string_view name);
};

}  // namespace platform
