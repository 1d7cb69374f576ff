// The scene and prefab loader, with every component class of the game registered: any text
// loads as a scene or is refused with a message, builds as a prefab or makes nothing, and a
// loaded tree dumps.
#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/HierarchyDump.h"
#include "platform/scene/ObjectData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseGameComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  fuzz::WriteFile(fuzz::Scratch() / "Scenes" / "Fuzz.json", text);
  // A fresh engine each time: what one input's components leave behind (survivors,
  // singletons they set) must not decide how the next one loads.
  platform::Engine engine(fuzz::Scratch() / "Scenes");
  if (engine.scenes().LoadScene("Fuzz")) platform::DumpSceneTree(engine.world());
  const platform::Json prefab = platform::ParseDataText(text, nullptr);
  if (!prefab.is_discarded()) {
    if (platform::GameObject* object = platform::InstantiatePrefab(engine.world(), prefab, nullptr, "fuzz"))
      platform::InstantiateCopy(engine.world(), *object, nullptr);
  }
  return 0;
}
