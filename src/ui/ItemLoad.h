#pragma once
// Reads the skin table, the text resource "Skin": a header line, then one row a line of
// item id, active-from-start (1) and unlocked-by-daily-log-in (1).
#include <array>
#include <map>

namespace Quorbit {

class ItemLoad {
 public:
  // Row number (0 for the first row after the header) → the row's three numbers.
  static inline std::map<int, std::array<int, 3>> Items;

  // Replaces Items with the table's rows. A field that is not a number reads as 0 and is
  // logged; a missing resource leaves the table empty.
  static void LoadAwardCsv();
};

}  // namespace Quorbit
