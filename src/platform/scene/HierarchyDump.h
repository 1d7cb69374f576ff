#pragma once
// The live hierarchy as data, for the script's `dump` command: one entry per object in
// hierarchy order, with its components' reflected fields.
#include "platform/core/Reflection.h"

namespace platform {

class World;

Json DumpHierarchy(const World& world);
// A scene's tree as loaded (roots with their children nested), for --dump-scene.
Json DumpSceneTree(const World& world);

}  // namespace platform
