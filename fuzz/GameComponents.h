#pragma once
// For the targets that build objects: every component class of the game creatable by name,
// and the app's folders in the scratch folder.
#include "FuzzSupport.h"
#include "app/Components.h"
#include "platform/files/Files.h"

namespace fuzz {

inline void UseGameComponents() {
  QuietLog();
  app::RegisterComponents();
  platform::Files::SetAssetsPath(Scratch());
  platform::Files::SetPersistentDataPath(Scratch() / "data");
}

}  // namespace fuzz
