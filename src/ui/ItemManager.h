#pragma once
// The Quorbit player's skins: the item table from the "Skin" resource, the ids activated
// so far and the skin in use. The config file stores the last two; loading it always puts
// the skin in use back to 0.
#include <map>
#include <string>
#include <vector>

#include "frame/Single.h"
#include "services/ShopItem.h"

namespace Quorbit {

class ItemManager : public BaseManager<ItemManager> {
 public:
  int UseItemIndex = 0;
  // Activated item ids in the order they were activated.
  std::vector<int> ActItemList;
  // Item id → its record; one per table row.
  std::map<int, TolvaneGame::Tools::Shop::ShopItem> ItemList;

  // Once per process: reads the table, then fills ItemList and the items active from start.
  void Init() override;
  // One record per table row; a row active from the start joins ActItemList unless it is
  // there already. A second row with the same id is logged and skipped.
  void InitItemList();
  // The player skeleton's skin for UseItemIndex: "skin-0", "skin-1", ...
  std::string SkinName() const;
  // Dresses the Quorbit player's skeleton in SkinName().
  void GameSkinCut();
};

}  // namespace Quorbit
