// The bundle reader: any file loads as a bundle or is refused with a message; from a loaded
// one every prefab instantiates (or makes nothing) and every picture and sound loads or is
// reported damaged.
#include "GameComponents.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseGameComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::Scratch() / "Data" / "fuzz";
  fuzz::WriteFile(file, fuzz::Bytes(data, size));
  platform::Engine engine(fuzz::Scratch() / "Scenes");
  auto bundle = platform::AssetBundle::LoadFromFile(file);
  if (!bundle) return 0;
  bundle->LoadAllSprites();
  bundle->LoadAllAudioClips();
  for (const auto& prefab : bundle->LoadAllPrefabs()) prefab->Instantiate();
  bundle->Unload(true);
  return 0;
}
