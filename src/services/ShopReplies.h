#pragma once
// The two packed answers the plug-in sends the shop, read without trusting their shape.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TolvaneGame::Tools::Shop {

// A purchase reply is six pieces joined by ":::::"; only the second, the success flag, counts.
enum class PurchaseReply {
  Malformed,  // not exactly six non-empty pieces: ignored without a word
  NotANumber, // the flag is not a decimal integer: worth an error line
  Failed,     // a flag other than 1
  Succeeded,  // flag 1, whichever product the reply names
};
PurchaseReply ReadPurchaseReply(std::string_view retstr);

// A price reply "productId:::::currency:::::price:::::success"; nullopt unless it is whole,
// successful and its price a number.
struct ProductPrice {
  std::string productId, currency;
  float amount = 0;
};
std::optional<ProductPrice> ReadPriceReply(std::string_view reply);

// The consent answer "shouldshow,privacyUrl,vendorUrl"; only the first piece counts.
enum class ConsentAnswer {
  ShowDialog,  // "1": the player has to confirm first
  NoDialog,    // "0": ads may show
  Unknown,     // anything else: change nothing
};
ConsentAnswer ReadConsentAnswer(std::string_view ss);

// `text` cut at every `separator` (leftmost first, never overlapping), empty pieces dropped.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator);

}  // namespace TolvaneGame::Tools::Shop
