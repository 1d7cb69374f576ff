/*
 * Turns the loaded skin rows into shop records and dresses the player in the chosen skin. Init
 * loads the table before InitItemList walks it, and GameSkinCut later reads UseItemIndex to pick
 * the skin by name.
 */
#include "ui/ItemManager.h"

#include <algorithm>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "quorbit/AnimatorController.h"
#include "ui/ItemLoad.h"

namespace Quorbit {

using TolvaneGame::Tools::Shop::ItemUnlockType;
using TolvaneGame::Tools::Shop::ShopItem;

void ItemManager::Init() {
  if (m_IsInit) return;
  ItemLoad::LoadAwardCsv();
  InitItemList();
  BaseManager::Init();
}

void ItemManager::InitItemList() {
  for (const auto& [row, columns] : ItemLoad::Items) {
    const auto [id, activeFromStart, unlockByLogin] = columns;
    ShopItem item;
    item.ID(id);
    // The id may already be in the list, for instance from an earlier row, and must not be
    // activated twice.
    if (activeFromStart == 1 && std::find(ActItemList.begin(), ActItemList.end(), id) == ActItemList.end()) ActItemList.push_back(id);
    if (unlockByLogin == 1) item.UnlockType(ItemUnlockType::Login);
    if (!ItemList.try_emplace(id, std::move(item)).second) {
      platform::Log::Error("Skin row " + std::to_string(row) + " repeats item id " + std::to_string(id));
    }
  }
}

std::string ItemManager::SkinName() const { return "skin-" + std::to_string(UseItemIndex); }

// Changes nothing while the controller, its player animation or the skeleton is absent, so call it
// again once they exist.
void ItemManager::GameSkinCut() {
  AnimatorController* animations = AnimatorController::Inst();
  platform::SkeletonAnimation* player = animations ? animations->m_PlayerAni.Get() : nullptr;
  platform::Skeleton* skeleton = player ? player->skeleton() : nullptr;
  if (!skeleton) return;
  skeleton->SetSkin(SkinName());
}

}  // namespace Quorbit
