#include "platform/core/Decimal.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape first, so the stream (which would allow '+', spaces, a partial read)
// only ever converts text that from_chars would read whole.
bool IsDecimal(std::string_view text, bool& nonZeroDigit) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
      nonZeroDigit = nonZeroDigit || text[i] != '0';
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i == text.size()) return true;
  if (text[i] != 'e' && text[i] != 'E') return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  bool nonZeroDigit = false;
  if (!IsDecimal(text, nonZeroDigit)) return std::nullopt;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  T value{};
  in >> value;
  // A failed read is an overflow; a zero from non-zero digits an underflow.
  if (in.fail() || !std::isfinite(value) || (value == 0 && nonZeroDigit)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) { return Parse<double>(text); }
std::optional<float> ParseDecimalFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace platform
