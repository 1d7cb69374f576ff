#pragma once
// Scene objects as data: the JSON form shared by scenes, prefabs, copies and dumps.
//
//   {"name": "Player", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Mover", "enabled": true, "fields": {"speed": 2, "target": "World/Goal"}}],
//    "children": [ ... ]}
//
// Object references inside a file are slash paths from a root of the same file.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Reflection.h"

namespace platform {

class GameObject;
class Transform;
class World;

// Writes an object tree; references go through `refs`.
Json WriteObject(const GameObject& object, RefWriter& refs);
// One component's reflected fields.
Json WriteFields(const Component& component, RefWriter& refs);

// Builds trees from data in two passes: objects and components first, then the fields,
// so references may point anywhere in the file. Nothing is awake until the world adopts it.
// The data must have passed CheckObjectData; a field whose value does not fit is logged and
// keeps its default.
class ObjectBuilder {
 public:
  ObjectBuilder(World& world, std::string source);
  std::shared_ptr<GameObject> Build(const Json& object);
  // Sets every built component's fields; `refs` resolves references (default: paths
  // among the built roots).
  void ResolveFields(RefReader* refs = nullptr);
  // Where asset names in these files are looked up first (a bundle's own assets).
  using AssetLookup = std::function<std::shared_ptr<void>(std::type_index, const std::string&)>;
  void SetAssets(AssetLookup lookup) { assets_ = std::move(lookup); }
  // Objects built so far, in hierarchy order.
  const std::vector<GameObject*>& Objects() const { return objects_; }

 private:
  struct Pending {
    Component* component;
    const Json* fields;
  };
  void BuildInto(GameObject& object, const Json& data);

  World& world_;
  std::string source_;
  AssetLookup assets_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<GameObject*> objects_;
  std::vector<Pending> pending_;
};

// Writes references as paths from their root (dumps and saved trees).
class PathRefWriter : public RefWriter {
 public:
  Json Object(const GameObject* target) override;
};

// A deep copy of `original` named "<name>(Clone)", added under `parent` (or as a root of
// the active scene) and awake.
GameObject* InstantiateCopy(World& world, const GameObject& original, Transform* parent);
// An object made from prefab data, named "<name>(Clone)"; asset names resolve through
// `assets` first when given. Data that does not check out is logged and makes nothing.
GameObject* InstantiatePrefab(World& world, const Json& prefab, Transform* parent, std::string_view source,
                              ObjectBuilder::AssetLookup assets = {});

}  // namespace platform
