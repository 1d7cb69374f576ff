/*
 * Scans the direct children once and serves the stored list afterwards, so children added later do
 * not appear.
 */
#include "services/ShopItems.h"

#include <algorithm>
#include <stdexcept>

namespace TolvaneGame::Tools::Shop {

const std::vector<IShopItem*>& ShopItems::GetItems() {
  if (mBuilt) return items;
  std::vector<IShopItem*> found;
  for (int i = 0; i < transform()->childCount(); ++i) {
    for (const auto& component : transform()->GetChild(i)->gameObject()->Components()) {
      auto* item = dynamic_cast<IShopItem*>(component.get());
      if (!item) continue;
      const bool taken =
          std::any_of(found.begin(), found.end(), [&](const IShopItem* other) { return other->Name() == item->Name(); });
      if (taken) throw std::runtime_error("duplicate item name:" + item->Name());
      found.push_back(item);
      break;
    }
  }
  // Stored only after the whole scan, so a throw above leaves mBuilt false and the next call scans
  // again.
  items = std::move(found);
  mBuilt = true;
  return items;
}

}  // namespace TolvaneGame::Tools::Shop
