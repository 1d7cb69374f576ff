/*
 * Turns the live world into JSON in two shapes. One is a flat list, where each object is named by
 * its path and has its world position beside its local one; the other nests children under their
 * roots through WriteObject. Both write object references as paths.
 */
#include "platform/scene/HierarchyDump.h"

#include "platform/core/World.h"
#include "platform/scene/ObjectData.h"

namespace platform {

static Json Triple(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

Json DumpHierarchy(const World& world) {
  PathRefWriter refs;
  Json out = Json::array();
  world.ForEachObject([&](GameObject& o) {
    Json components = Json::array();
    for (const auto& c : o.Components())
      components.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", WriteFields(*c, refs)}});
    out.push_back({{"path", o.Path()},
                   {"active", o.activeInHierarchy()},
                   {"localPosition", Triple(o.transform().localPosition)},
                   {"position", Triple(o.transform().position())},
                   {"localScale", Triple(o.transform().localScale)},
                   {"components", std::move(components)}});
  });
  return out;
}

Json DumpSceneTree(const World& world) {
  PathRefWriter refs;
  Json roots = Json::array();
  for (const auto& root : world.Roots()) roots.push_back(WriteObject(*root, refs));
  // The same outer shape that CheckSceneData asks of a scene file.
  return {{"objects", std::move(roots)}};
}

}  // namespace platform
