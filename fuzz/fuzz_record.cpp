// The record: whatever text is loaded, what a save then writes loads back to the same
// record (the second save writes the very same text).
#include "FuzzSupport.h"
#include "data/ConfigHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  if (!Quorbit::ConfigHelper::LoadConfigText(fuzz::Bytes(data, size))) return 0;
  const std::string saved = Quorbit::ConfigHelper::ConfigText();
  std::string why;
  fuzz::Require(Quorbit::ConfigHelper::LoadConfigText(saved, &why), "a saved record loads");
  fuzz::Require(Quorbit::ConfigHelper::ConfigText() == saved, "loading a saved record and saving it again changes nothing");
  return 0;
}
