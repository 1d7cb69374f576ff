// The text table (the resource "LocalizationText"): any text loads or is refused, and a
// lookup always answers.
#include "FuzzSupport.h"
#include "data/Localization.h"
#include "platform/files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  platform::Files::SetAssetsPath(fuzz::Scratch());
  fuzz::WriteFile(fuzz::Scratch() / "Resources" / "LocalizationText.xml", fuzz::Bytes(data, size));
  Quorbit::Localization::content.clear();
  Quorbit::Localization::defaultContent.clear();
  Quorbit::Localization::CreateContent();
  for (const auto& [key, text] : Quorbit::Localization::content)
    fuzz::Require(Quorbit::Localization::GetText(key) == text, "a loaded key reads its text");
  fuzz::Require(!Quorbit::Localization::GetText("Text_Start_Share").empty(), "a lookup always answers");
  return 0;
}
