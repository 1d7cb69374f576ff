/*
 * Scans the attributes of the first "<svg" tag and turns them into a size, an error or neither.
 * Width and height win when both are in px or bare numbers; otherwise the viewBox decides. Each
 * helper takes its piece off the front of a string_view, so the text itself is not copied except
 * into error messages.
 */
#include "platform/render/SvgSize.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/Decimal.h"

namespace platform {

namespace {

constexpr size_t kMaxNumberLength = 64;
// Larger than any picture we draw by far, small enough that size arithmetic stays finite.
constexpr float kMaxDocumentSize = 1e6f;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameChar(char c) { return !IsSpace(c) && c != '=' && c != '>' && c != '/' && c != '"' && c != '\''; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Quotes at most the first 32 characters, which keeps an error short however long the attribute
// is.
std::string Shown(std::string_view value) {
  return "\"" + std::string(value.substr(0, 32)) + (value.size() > 32 ? "...\"" : "\"");
}

// One number from the front of `text`, which it then leaves after the number.
std::optional<float> TakeNumber(std::string_view& text) {
  size_t length = 0;
  // The count may reach 65, one past the limit, so that a run that is too long can be told from
  // one of exactly 64.
  while (length < text.size() && length <= kMaxNumberLength &&
         ((text[length] >= '0' && text[length] <= '9') || text[length] == '.' || text[length] == '-' ||
          text[length] == '+' || text[length] == 'e' || text[length] == 'E'))
    ++length;
  if (length == 0 || length > kMaxNumberLength) return std::nullopt;
  std::string_view digits = text.substr(0, length);
  if (digits.front() == '+') digits.remove_prefix(1);
  const std::optional<float> value = ParseDecimalFloat(digits);
  if (!value) return std::nullopt;
  // `text` moves on only after a successful parse: "100px" gives 100 and leaves "px", while a
  // failure leaves it untouched.
  text.remove_prefix(length);
  return value;
}

// Both fields empty means a valid length in another unit, which is not an error but sends the
// caller on to the viewBox.
struct Length {
  std::optional<float> px;  // empty: a unit other than px
  std::string error;
};

Length ReadLength(const char* name, std::string_view value) {
  std::string_view rest = Trim(value);
  const auto number = TakeNumber(rest);
  if (!number) return {std::nullopt, std::string(name) + " " + Shown(value) + " is not a number"};
  rest = Trim(rest);
  for (char c : rest)
    if (!((c >= 'a' && c <= 'z') || c == '%')) return {std::nullopt, std::string(name) + " " + Shown(value) + " is not a length"};
  // Returns before the range check, so "0%" is no error while "0px" is.
  if (!rest.empty() && rest != "px") return {};
  // Written as a negated test so that a NaN, which fails every comparison, would be refused too.
  if (!(*number > 0 && *number <= kMaxDocumentSize))
    return {std::nullopt, std::string(name) + " " + Shown(value) + " is not a size from 0 to 1000000"};
  return {*number, {}};
}

}  // namespace

SvgSizeResult ReadSvgSize(std::string_view source) {
  SvgSizeResult result;
  const size_t open = source.find("<svg");
  if (open == std::string_view::npos) return result;
  std::string_view tag = source.substr(open + 4);
  std::optional<std::string_view> width, height, viewBox;
  // Attributes up to the end of the tag: name = "value" or 'value'.
  while (true) {
    while (!tag.empty() && IsSpace(tag.front())) tag.remove_prefix(1);
    // Each pass either breaks or removes at least a name and its value, so the loop ends. A '>'
    // inside a quoted value does not stop it, because values are taken whole.
    if (tag.empty() || tag.front() == '>' || tag.front() == '/') break;
    size_t n = 0;
    while (n < tag.size() && IsNameChar(tag[n])) ++n;
    const std::string_view name = tag.substr(0, n);
    tag.remove_prefix(n);
    while (!tag.empty() && IsSpace(tag.front())) tag.remove_prefix(1);
    if (name.empty() || tag.empty() || tag.front() != '=') break;  // not well-formed: leave it to the rasteriser
    tag.remove_prefix(1);
    while (!tag.empty() && IsSpace(tag.front())) tag.remove_prefix(1);
    if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) break;
    const char quote = tag.front();
    // Starts at 1 to pass the opening quote, and only the same kind of quote closes the value.
    const size_t close = tag.find(quote, 1);
    if (close == std::string_view::npos) break;
    const std::string_view value = tag.substr(1, close - 1);
    tag.remove_prefix(close + 1);
    // A repeated attribute overwrites the earlier one, so the last counts.
    if (name == "width") width = value;
    else if (name == "height") height = value;
    else if (name == "viewBox") viewBox = value;
  }

  // One of the two alone is ignored, even if malformed. With both present, an error in either ends
  // the search without trying the viewBox, and the width's error is the one reported.
  if (width && height) {
    const Length w = ReadLength("width", *width), h = ReadLength("height", *height);
    if (!w.error.empty() || !h.error.empty()) {
      result.error = w.error.empty() ? h.error : w.error;
      return result;
    }
    if (w.px && h.px) {
      result.size = SvgSize{*w.px, *h.px};
      return result;
    }
  }
  if (viewBox) {
    std::array<float, 4> box{};
    std::string_view rest = *viewBox;
    for (size_t i = 0; i < box.size(); ++i) {
      while (!rest.empty() && (IsSpace(rest.front()) || (i > 0 && rest.front() == ','))) rest.remove_prefix(1);
      const auto number = TakeNumber(rest);
      if (!number) {
        result.error = "viewBox " + Shown(*viewBox) + " is not four numbers";
        return result;
      }
      box[i] = *number;
    }
    // Anything after the fourth number is refused, be it a fifth number or a trailing comma.
    if (!Trim(rest).empty()) {
      result.error = "viewBox " + Shown(*viewBox) + " is not four numbers";
      return result;
    }
    // Only the last two numbers are a size; the first two are the origin and may be negative. "-5
    // -5 200 100" gives 200 by 100.
    if (!(box[2] > 0 && box[3] > 0 && box[2] <= kMaxDocumentSize && box[3] <= kMaxDocumentSize)) {
      result.error = "viewBox " + Shown(*viewBox) + " has no size from 0 to 1000000";
      return result;
    }
    result.size = SvgSize{box[2], box[3]};
  }
  return result;
}

}  // namespace platform
