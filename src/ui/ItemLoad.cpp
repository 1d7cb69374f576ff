#include "ui/ItemLoad.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frame/StringTo.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"

namespace Quorbit {

namespace {

// The pieces of `text` between separators, without empty ones. A lone "\r" left by a
// Windows line ending counts as empty too.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    std::string_view view = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (view.ends_with('\r')) view.remove_suffix(1);
    if (!view.empty()) pieces.emplace_back(view);
  }
  return pieces;
}

}  // namespace

void ItemLoad::LoadAwardCsv() {
  Items.clear();
  const auto table = platform::Resources::LoadText("Skin");
  if (!table) return;
  const auto lines = SplitDroppingEmpty(*table, '\n');
  for (size_t line = 1; line < lines.size(); ++line) {
    const int row = static_cast<int>(line - 1);
    const auto fields = SplitDroppingEmpty(lines[line], ',');
    // A short row reads its missing columns as 0 instead of throwing the table away.
    if (fields.size() < 3) {
      platform::Log::Error("Skin row " + std::to_string(row) + " has " + std::to_string(fields.size()) +
                           " of 3 fields: \"" + lines[line] + "\"");
    }
    std::array<int, 3> values{};
    for (size_t column = 0; column < values.size() && column < fields.size(); ++column) {
      values[column] = StringTo::String2Int32(fields[column]);
    }
    Items[row] = values;
  }
}

}  // namespace Quorbit
