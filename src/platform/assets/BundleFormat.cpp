/*
 * Packs the files directly inside one folder into a single JSON object. Optional picture settings
 * are read first, then the files are taken in sorted order and each becomes one entry of the
 * assets array. Prefabs are embedded as parsed JSON, pictures and sounds as Base64 text. The first
 * file that cannot be used ends the packing with an error, so no partial bundle is returned.
 */
#include "platform/assets/BundleFormat.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/assets/Base64.h"
#include "platform/files/Files.h"

namespace platform {

namespace {
bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

std::optional<Json> PackBundle(const std::filesystem::path& folder, std::string* error) {
  // Lets each failure set the message and return in one statement; callers may pass a null error.
  auto fail = [&](std::string why) -> std::optional<Json> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return fail(folder.string() + " is not a folder");

  Json spriteSettings = Json::object();
  if (auto text = Files::ReadAll(folder / "sprites.json")) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested below.
    spriteSettings = Json::parse(*text, nullptr, false);
    if (spriteSettings.is_discarded() || !spriteSettings.is_object())
      return fail((folder / "sprites.json").string() + " is not a JSON object");
  }

  // Sorted, so the same folder always packs to the same bytes.
  std::vector<std::filesystem::path> files;
  // Does not descend: subfolders and their contents are left out.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  Json assets = Json::array();
  for (const auto& file : files) {
    const std::string fileName = file.filename().string();
    if (fileName == "sprites.json" || fileName.starts_with('.')) continue;
    auto bytes = Files::ReadAll(file);
    if (!bytes) return fail("cannot read " + file.string());
    // Tested before the extension, which for "menu.prefab.json" is just ".json" and would be
    // refused below; the name becomes "menu".
    if (EndsWith(fileName, ".prefab.json")) {
      Json prefab = Json::parse(*bytes, nullptr, false);
      if (prefab.is_discarded() || !prefab.is_object()) return fail(file.string() + " is not a JSON object");
      const std::string name = fileName.substr(0, fileName.size() - std::string_view(".prefab.json").size());
      assets.push_back({{"name", name}, {"type", "GameObject"}, {"prefab", std::move(prefab)}});
      continue;
    }
    const std::string ext = file.extension().string();
    const std::string name = file.stem().string();
    if (ext == ".png" || ext == ".svg") {
      Json sprite = {{"name", name}, {"type", "Sprite"}, {"file", fileName}, {"data", Base64Encode(*bytes)}};
      // A picture without settings gets an empty object, hence a centred pivot and 100 pixels per
      // unit.
      const Json settings = spriteSettings.value(name, Json::object());
      sprite["pivot"] = settings.value("pivot", Json::array({0.5, 0.5}));
      sprite["pixelsPerUnit"] = settings.value("pixelsPerUnit", 100.0);
      assets.push_back(std::move(sprite));
    } else if (ext == ".wav" || ext == ".ogg") {
      assets.push_back({{"name", name}, {"type", "AudioClip"}, {"file", fileName}, {"data", Base64Encode(*bytes)}});
    } else {
      return fail(file.string() + ": not a prefab, picture or sound");
    }
  }
  return Json{{"bundle", folder.filename().string()}, {"format", kBundleFormat}, {"assets", std::move(assets)}};
}

}  // namespace platform
