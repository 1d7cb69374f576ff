// The skin table (the text resource "Skin"): any text gives one row of three numbers per
// line after the header, and the item list builds from it.
#include "FuzzSupport.h"
#include "platform/files/Files.h"
#include "ui/ItemLoad.h"
#include "ui/ItemManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  platform::Files::SetAssetsPath(fuzz::Scratch());
  fuzz::WriteFile(fuzz::Scratch() / "Resources" / "Skin.csv", fuzz::Bytes(data, size));
  Quorbit::ItemLoad::LoadAwardCsv();
  fuzz::Require(Quorbit::ItemLoad::Items.size() <= size, "no more rows than lines");
  auto& items = Quorbit::ItemManager::m_Instance();
  items.ItemList.clear();
  items.ActItemList.clear();
  items.InitItemList();
  return 0;
}
