#pragma once
// The attributes of the config file's "Data" element, in the order the file holds them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbit {

struct ConfigAttribute {
  const char* name;
  // The current value as the file holds it.
  std::function<std::string()> write;
  // Decodes a value read from the file into its holder.
  std::function<void(std::string_view)> read;
};

// All 46, first "Coin", last "ShowedPanel".
const std::vector<ConfigAttribute>& ConfigAttributes();

}  // namespace Quorbit
