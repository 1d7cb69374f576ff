#pragma once
// Readable names for parameterised cases (a test name holds letters, digits and '_' only),
// so a failing case names itself instead of printing its bytes.
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace case_names {

// "ortho top right" -> "OrthoTopRight": every other character ends a word and is dropped.
inline std::string Words(std::string_view words) {
  std::string name;
  bool startOfWord = true;
  for (const char c : words) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      startOfWord = true;
      continue;
    }
    name += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    startOfWord = false;
  }
  return name;
}

// 1.25 -> "1_25", -0.5 -> "Minus0_5".
inline std::string Number(double value) {
  std::ostringstream out;
  out << value;
  std::string name;
  for (const char c : out.str()) {
    if (c == '-') name += "Minus";
    else if (c == '.') name += '_';
    else name += c;
  }
  return name;
}

}  // namespace case_names
