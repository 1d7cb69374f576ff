/*
 * Turns the plug-in's text replies into enums or a ProductPrice. The purchase and price readers
 * cut the text with SplitDroppingEmpty and check the number of pieces before indexing them, then
 * read the flag with ParseInt32. The consent reader needs only the text before the first comma.
 */
#include "services/ShopReplies.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/Decimal.h"

namespace TolvaneGame::Tools::Shop {

namespace {

constexpr std::string_view kPurchaseSeparator = ":::::";
constexpr size_t kPurchasePieces = 6;
constexpr std::string_view kSpaces = " \t\r\n\v\f";

// A 32-bit decimal as the store's .NET side writes and reads it: white space around it
// and one leading sign allowed, nothing else; out of range is not a number either.
std::optional<int32_t> ParseInt32(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: "1x" reads 1
  // but is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The pieces point into `text`, which must outlive them, and the separator must not be empty,
// since the loop would then never advance.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t at = text.find(separator);
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return pieces;
}

PurchaseReply ReadPurchaseReply(std::string_view retstr) {
  const auto pieces = SplitDroppingEmpty(retstr, kPurchaseSeparator);
  if (pieces.size() != kPurchasePieces) return PurchaseReply::Malformed;
  const auto flag = ParseInt32(pieces[1]);
  if (!flag) return PurchaseReply::NotANumber;
  return *flag == 1 ? PurchaseReply::Succeeded : PurchaseReply::Failed;
}

std::optional<ProductPrice> ReadPriceReply(std::string_view reply) {
  const auto pieces = SplitDroppingEmpty(reply, kPurchaseSeparator);
  // An unreadable flag gives an empty optional, which does not equal 1, so it is refused like a 0.
  if (pieces.size() != 4 || ParseInt32(pieces[3]) != 1) return std::nullopt;
  // Finite only: neither "nan" nor "inf" is a price.
  const std::optional<float> amount = platform::ParseDecimalFloat(pieces[2]);
  if (!amount) return std::nullopt;
  return ProductPrice{std::string(pieces[0]), std::string(pieces[1]), *amount};
}

ConsentAnswer ReadConsentAnswer(std::string_view ss) {
  // Without a comma the whole text is compared, so a bare "1" still means ShowDialog.
  const std::string_view first = ss.substr(0, ss.find(','));
  if (first == "1") return ConsentAnswer::ShowDialog;
  if (first == "0") return ConsentAnswer::NoDialog;
  return ConsentAnswer::Unknown;
}

}  // namespace TolvaneGame::Tools::Shop
