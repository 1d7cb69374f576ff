#pragma once
// The bundle file, one per bundle under "Data/", named after the bundle without extension:
//
//   {"bundle": "startui", "format": 1,
//    "assets": [
//      {"name": "startui", "type": "GameObject", "prefab": { ...an object as in scene files... }},
//      {"name": "share",   "type": "Sprite",    "file": "share.svg", "data": "<base64>",
//       "pivot": [0.5, 0.5], "pixelsPerUnit": 100},
//      {"name": "click",   "type": "AudioClip", "file": "click.wav", "data": "<base64>"}]}
//
// The build makes each from a source folder assets/Bundles/<bundle>/: "<name>.prefab.json"
// files become prefabs, .png and .svg files sprites, .wav and .ogg files sounds; an optional
// "sprites.json" there sets {"<name>": {"pivot": [x, y], "pixelsPerUnit": n}}. Prefabs name
// the bundle's pictures and sounds by asset name.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Reflection.h"

namespace platform {

inline constexpr int kBundleFormat = 1;

// Packs a source folder; the error names the file at fault.
std::optional<Json> PackBundle(const std::filesystem::path& folder, std::string* error);

}  // namespace platform
