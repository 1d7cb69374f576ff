#pragma once
// Whole-text decimal numbers, read the same in every locale and by every standard library
// (some still have no floating-point std::from_chars).
#include <optional>
#include <string_view>

namespace platform {

// The text must be exactly one finite number as std::from_chars reads it: an optional '-',
// digits with at most one '.', an optional exponent; no spaces, '+', hex, inf or nan.
// Out of range (a non-zero number too large or too small for the type) is no number.
std::optional<double> ParseDecimal(std::string_view text);
std::optional<float> ParseDecimalFloat(std::string_view text);

}  // namespace platform
