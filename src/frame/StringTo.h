#pragma once
// Tolerant number parsing for the tables the game reads.
#include <string>

namespace Quorbit {

class StringTo {
 public:
  // Decimal text to int; an empty text is 0, and a text that is not a number is logged
  // (the text, then "Conversion errors:" with the reason) and read as 0.
  static int String2Int32(const std::string& text);
};

}  // namespace Quorbit
