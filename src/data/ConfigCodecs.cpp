// The text forms of the values in the config file.
#include <cctype>
#include <charconv>

#include "data/ConfigHelper.h"
#include "platform/log/Log.h"

namespace Quorbit {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// Month comes before day, so "03/04/2024 10:00:00" is the 4th of March.
constexpr const char* kWrittenDate = "MM/dd/yyyy HH:mm:ss";
// Files from phones set to US English carry this form.
constexpr const char* kUsDate = "M/d/yyyy h:mm:ss tt";

// The result is a view into the caller's text, so it must not outlive it. Text of nothing but
// white space returns early, because substr would throw when given npos as its start.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, so bytes above 127 must pass
    // through unsigned char first.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

namespace {

template <typename Integer>
Integer ParseInteger(std::optional<std::string_view> text, const char* type) {
  if (!text) return 0;
  std::string_view digits = Trim(*text);
  // One optional sign, as the old files were read: "+7" and "-7", never "+-7".
  if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
  Integer value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars succeeds even when it stops early: "12abc" gives 12 with end at the "a". Comparing
  // end with the end of the text rejects such partial numbers.
  if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) return value;
  const std::string quoted = "\"" + std::string(*text) + "\"";
  // "3000000000" read as Int32 gets the range message, "abc" the format one. The quoted text is
  // the untrimmed input.
  platform::Log::Error("Conversion errors:" +
                       (ec == std::errc::result_out_of_range
                            ? "Value " + quoted + " was either too large or too small for an " + type + "."
                            : "Input string " + quoted + " was not in a correct format."));
  return 0;
}

}  // namespace

int ConfigHelper::StringToInt32(std::optional<std::string_view> text) { return ParseInteger<int>(text, "Int32"); }

int64_t ConfigHelper::StringToInt64(std::optional<std::string_view> text) {
  return ParseInteger<int64_t>(text, "Int64");
}

bool ConfigHelper::StringToBool(std::optional<std::string_view> text) {
  // Unlike the number codecs this logs nothing: "1" or "yes" quietly reads as false.
  return text && EqualsIgnoringCase(Trim(*text), "True");
}

std::vector<int> ConfigHelper::String2IntList(std::optional<std::string_view> text) {
  std::vector<int> list;
  // An empty list is saved as an empty text, so that is what an empty text reads as.
  if (!text || Trim(*text).empty()) return list;
  std::string_view rest = *text;
  // "3,7" adds 3, drops "3,", then adds 7 and returns because no comma is left. A piece that is
  // not a number, such as the empty one after the comma in "3,", is logged and added as 0, so the
  // other entries keep their positions.
  while (true) {
    const auto comma = rest.find(',');
    list.push_back(StringToInt32(rest.substr(0, comma)));
    if (comma == std::string_view::npos) return list;
    rest.remove_prefix(comma + 1);
  }
}

std::optional<std::string> ConfigHelper::IntList2String(const std::vector<int>& list) {
  if (list.empty()) return std::nullopt;
  std::string text;
  for (int value : list) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

std::string ConfigHelper::DateToString(platform::DateTime date) { return date.Format(kWrittenDate); }

std::optional<platform::DateTime> ConfigHelper::StringToDate(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  // The form that saves write is tried first, and the first form that matches wins. Neither form
  // carries a time zone, hence the Unspecified kind.
  for (const char* form : {kWrittenDate, kUsDate}) {
    if (auto date = platform::DateTime::ParseExact(trimmed, form, platform::DateTimeKind::Unspecified)) return date;
  }
  return platform::DateTime::ParseIso8601(trimmed);
}

}  // namespace Quorbit
