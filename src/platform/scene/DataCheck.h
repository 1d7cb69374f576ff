#pragma once
// Checks scene, prefab and bundle data before anything is built from it, so a damaged file
// is refused whole, with one message naming the object and the field, instead of throwing
// halfway through building a scene. The limits keep every walk over the data (building,
// copying, dumping) from recursing without bound.
#include <string>
#include <string_view>

#include "platform/core/Reflection.h"

namespace platform {

// How deep JSON may nest in a data file; the deepest shipped file nests 21.
inline constexpr int kMaxDataDepth = 128;
// How deep objects may nest below a root; the deepest shipped tree is 8 objects deep.
inline constexpr int kMaxObjectDepth = 48;

// Parses `text` nested at most kMaxDataDepth deep. On failure the result is discarded
// (is_discarded()) and `error` says where and why.
Json ParseDataText(std::string_view text, std::string* error);

// Empty when `object` and everything below it can be built; else what is wrong, as
// `object "Root/Child": component 2 ("Image"): "enabled" must be true or false`.
std::string CheckObjectData(const Json& object);
// The same for a scene file: {"objects": [object, ...]}.
std::string CheckSceneData(const Json& scene);

}  // namespace platform
