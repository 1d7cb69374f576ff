/*
 * Turns table text into an int without throwing: it trims the text, parses it and accepts the
 * result only if all of it was used. Other non-empty text is logged and becomes 0, so a caller
 * cannot tell a bad entry from a real 0.
 */
#include "frame/StringTo.h"

#include <charconv>
#include <climits>

#include "platform/log/Log.h"

namespace Quorbit {

int StringTo::String2Int32(const std::string& text) {
  if (text.empty()) return 0;
  // Like the platform's integer parse: surrounding spaces and a leading sign are fine.
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string_view digits = first == std::string::npos ? std::string_view{} : std::string_view(text).substr(first, last - first + 1);
  // from_chars takes a minus sign but rejects a plus, so " +42 " is cut to "42" first.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects partial numbers: "12a" parses as 12 but stops before the "a".
  if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) return value;
  const char* reason = ec == std::errc::result_out_of_range
                           ? "Value was either too large or too small for an Int32."
                           : "Input string was not in a correct format.";
  platform::Log::Error(text);
  platform::Log::Error(std::string("Conversion errors:") + reason);
  return 0;
}

}  // namespace Quorbit
