#pragma once
// The shop items shown under one scene object: each child that carries an item component,
// in child order, collected on first request.
#include <vector>

#include "platform/core/GameObject.h"
#include "services/IShopItem.h"

namespace TolvaneGame::Tools::Shop {

class ShopItems : public platform::Component {
 public:
  // Built on the first call and kept; two items with one Name throw
  // std::runtime_error("duplicate item name:" + name).
  const std::vector<IShopItem*>& GetItems();

  static void Reflect(platform::ClassBuilder<ShopItems>&) {}

 private:
  std::vector<IShopItem*> items;
  bool mBuilt = false;
};

}  // namespace TolvaneGame::Tools::Shop
