#pragma once
// Built-in resources: files shipped under the assets folder's "Resources/", by path
// without extension ("LocalizationText", "Knife/level").
#include <memory>
#include <initializer_list>
#include <optional>
#include <string>

namespace platform {

class Sprite;

struct Resources {
  // The first of .txt, .json, .xml, .csv, .bytes that exists; empty when none does.
  static std::optional<std::string> LoadText(const std::string& path);
  // A .png or .svg picture; nullptr (and a logged error) when none exists.
  static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  // The file a resource comes from, for callers that hand paths on (sharing a picture).
  // Frees loaded assets that nothing uses any more. Pictures and bundles stay cached for
  // the process, so there is nothing to free yet; games call it where a release is due.
  static void UnloadUnusedAssets() {}
  static std::optional<std::string> FindFile(const std::string& path, std::initializer_list<const char*> extensions);
};

}  // namespace platform
