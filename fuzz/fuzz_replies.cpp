// The plug-in's replies to the shop (purchase, price, consent): any text reads as one of
// their outcomes, and splitting never leaves a separator or an empty piece behind.
#include <cmath>

#include "FuzzSupport.h"
#include "services/ShopReplies.h"

namespace shop = TolvaneGame::Tools::Shop;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  size_t total = 0;
  for (const std::string_view piece : shop::SplitDroppingEmpty(text, ":::::")) {
    fuzz::Require(!piece.empty(), "no empty piece");
    fuzz::Require(piece.find(":::::") == std::string_view::npos, "no separator inside a piece");
    total += piece.size();
  }
  fuzz::Require(total <= size, "pieces come from the text");
  const auto purchase = shop::ReadPurchaseReply(text);
  fuzz::Require(purchase >= shop::PurchaseReply::Malformed && purchase <= shop::PurchaseReply::Succeeded,
                "a purchase reply has an outcome");
  if (const auto price = shop::ReadPriceReply(text))
    fuzz::Require(std::isfinite(price->amount) && !price->productId.empty(), "a price is a number for a product");
  shop::ReadConsentAnswer(text);
  return 0;
}
