/*
 * Turns object trees into JSON and builds them back. Writing walks down the tree and leaves the
 * form of each reference to the RefWriter. Building creates the objects and components first and
 * queues their fields, which ResolveFields sets once the whole tree exists. A copy is a write
 * followed by a build, with references as index tokens; a prefab is checked first and uses paths.
 * Both hand the finished tree to World::Adopt as the last step.
 */
#include "platform/scene/ObjectData.h"

#include <unordered_map>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/DataCheck.h"

namespace platform {

Json WriteFields(const Component& component, RefWriter& refs) {
  Json fields = Json::object();
  for (const auto& f : component.Class().fields) fields[f.name] = f.write(&component, refs);
  return fields;
}

Json WriteObject(const GameObject& object, RefWriter& refs) {
  // The plain keys hold local values, the ones BuildInto reads back, so a tree keeps its shape
  // under whatever parent it is given.
  const Transform& t = object.transform();
  Json out = {{"name", object.name},
              {"tag", object.tag},
              {"layer", object.layer},
              {"active", object.activeSelf()},
              {"position", {t.localPosition.x, t.localPosition.y, t.localPosition.z}},
              {"rotation", {t.localEulerAngles.x, t.localEulerAngles.y, t.localEulerAngles.z}},
              {"scale", {t.localScale.x, t.localScale.y, t.localScale.z}}};
  Json components = Json::array();
  for (const auto& c : object.Components())
    components.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", WriteFields(*c, refs)}});
  out["components"] = std::move(components);
  Json children = Json::array();
  for (int i = 0; i < t.childCount(); ++i) children.push_back(WriteObject(*t.GetChild(i)->gameObject(), refs));
  out["children"] = std::move(children);
  return out;
}

// A missing target becomes JSON null, which BuiltPathReader turns back into a null pointer.
Json PathRefWriter::Object(const GameObject* target) { return target ? Json(target->Path()) : Json(nullptr); }

ObjectBuilder::ObjectBuilder(World& world, std::string source) : world_(world), source_(std::move(source)) {}

// A missing key gives the fallback whole. An array of two gives z = 0 whatever the fallback holds,
// so [5, 7] reads as (5, 7, 0). The array must already have passed the check for 2 or 3 numbers,
// as at() throws on a shorter one.
static Vec3 ReadVec3(const Json& data, const char* key, Vec3 fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  return {NumberAs<float>(it->at(0)), NumberAs<float>(it->at(1)), it->size() > 2 ? NumberAs<float>(it->at(2)) : 0.0f};
}

std::shared_ptr<GameObject> ObjectBuilder::Build(const Json& data) {
  auto object = std::make_shared<GameObject>(world_, data.value("name", std::string("GameObject")));
  BuildInto(*object, data);
  // The builder shares ownership of the root, so the bare pointers in objects_ and pending_ do not
  // dangle if the caller lets go of the result early.
  roots_.push_back(object);
  return object;
}

void ObjectBuilder::BuildInto(GameObject& object, const Json& data) {
  // Recorded before the children are built, which makes the order parent first, then each child's
  // subtree. CopyRefWriter::Index numbers the original in the same order, and copied references
  // depend on the two agreeing.
  objects_.push_back(&object);
  object.tag = data.value("tag", std::string("Untagged"));
  object.layer = data.value("layer", 0);
  // Built objects are not in the world yet; only the flag is recorded.
  if (!data.value("active", true)) object.SetActive(false);
  Transform& t = object.transform();
  t.localPosition = ReadVec3(data, "position", {});
  t.localEulerAngles = ReadVec3(data, "rotation", {});
  t.localScale = ReadVec3(data, "scale", Vec3::One());

  if (auto comps = data.find("components"); comps != data.end())
    for (const Json& entry : *comps) {
      const std::string type = entry.value("type", std::string());
      const ClassInfo* info = ClassRegistry::Instance().FindByName(type);
      // A class registered without a create function is treated as unknown too. The component is
      // skipped along with its fields, and the rest of the object is still built.
      if (!info || !info->create) {
        Log::Error(source_ + ": unknown component type \"" + type + "\" on \"" + object.Path() + "\"");
        continue;
      }
      Component* c = World::AttachAsleep(object, World::NewComponent(*info));
      if (!entry.value("enabled", true)) c->enabled(false);
      // Only the address of the fields is kept, not a copy. The JSON passed to Build must
      // therefore stay alive and unchanged until ResolveFields has run.
      if (auto f = entry.find("fields"); f != entry.end()) pending_.push_back({c, &*f});
    }
  if (auto kids = data.find("children"); kids != data.end())
    for (const Json& childData : *kids) {
      auto child = std::make_shared<GameObject>(world_, childData.value("name", std::string("GameObject")));
      // Attached before it is filled, so that an error logged inside BuildInto names the child by
      // its path below the parent.
      World::AttachChildAsleep(object, child);
      BuildInto(*child, childData);
    }
}

namespace {
class BuiltPathReader : public RefReader {
 public:
  BuiltPathReader(const std::vector<GameObject*>& objects, std::string source, const ObjectBuilder::AssetLookup& assets)
      : source_(std::move(source)), assets_(assets) {
    // emplace keeps the first entry for a key, so when two siblings share a name, a reference to
    // their common path finds the one built first.
    for (GameObject* o : objects) byPath_.emplace(o->Path(), o);
  }
  std::shared_ptr<void> Asset(std::type_index type, const std::string& name) override {
    return assets_ ? assets_(type, name) : nullptr;
  }
  GameObject* Object(const Json& value) override {
    if (value.is_null()) return nullptr;
    // Throws when the value is not a string; ResolveFields catches that and logs it against the
    // field being read.
    const std::string& path = value.get_ref<const std::string&>();
    if (path.empty()) return nullptr;
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Log::Error(source_ + ": reference to \"" + path + "\", which is not in this file");
    return nullptr;
  }

 private:
  std::string source_;
  const ObjectBuilder::AssetLookup& assets_;
  std::unordered_map<std::string, GameObject*> byPath_;
};
}  // namespace

void ObjectBuilder::ResolveFields(RefReader* refs) {
  // Paths are taken from the objects as they stand at this moment, so the tree must be complete
  // and its names still those of the file.
  BuiltPathReader paths(objects_, source_, assets_);
  RefReader& reader = refs ? *refs : paths;
  for (const Pending& p : pending_) {
    const ClassInfo& info = p.component->Class();
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
      const FieldInfo* field = info.FindField(it.key());
      const std::string where = source_ + ": " + p.component->gameObject()->Path() + " " + info.name + "." + it.key();
      if (!field) {
        Log::Error(where + ": no such field");
        continue;
      }
      // Caught field by field, so one bad value does not keep the remaining fields from being set.
      try {
        field->read(p.component, it.value(), reader);
      } catch (const std::exception& e) {
        Log::Error(where + ": " + e.what());  // the field keeps its default
      }
    }
  }
  // Emptied so that a second call does not set the same fields again, and so that no pointer into
  // the caller's JSON is left behind.
  pending_.clear();
}

namespace {
// References inside the copied tree become "#index" of the copy's objects; anything else
// is kept in a side table as "@index" and points where it pointed before.
class CopyRefWriter : public RefWriter {
 public:
  explicit CopyRefWriter(const GameObject& root) { Index(root); }
  // For a root with children A and B, where A has a child C, the tokens are #0 for the root, #1
  // for A, #2 for C and #3 for B. The first target outside the tree becomes @0, and the same
  // target met again gets a new entry.
  Json Object(const GameObject* target) override {
    if (!target) return nullptr;
    if (auto it = inside_.find(target); it != inside_.end()) return "#" + std::to_string(it->second);
    outside.push_back(const_cast<GameObject*>(target));
    return "@" + std::to_string(outside.size() - 1);
  }
  // The copy keeps the very assets of the original, wherever they came from.
  Json Asset(std::type_index, const std::weak_ptr<void>& asset, const std::string&) override {
    assets.push_back(asset);
    return "@asset:" + std::to_string(assets.size() - 1);
  }
  std::vector<Ref<GameObject>> outside;
  std::vector<std::weak_ptr<void>> assets;

 private:
  void Index(const GameObject& o) {
    // The size is read before the insertion, so the root gets 0 and each later object the number
    // of objects before it.
    inside_.emplace(&o, inside_.size());
    for (int i = 0; i < o.transform().childCount(); ++i) Index(*o.transform().GetChild(i)->gameObject());
  }
  std::unordered_map<const GameObject*, size_t> inside_;
};

// Turns the tokens of CopyRefWriter back into pointers. It holds references to the builder's
// object list and the writer's two tables, so both must outlive it.
class CopyRefReader : public RefReader {
 public:
  CopyRefReader(const std::vector<GameObject*>& copy, const std::vector<Ref<GameObject>>& outside,
                const std::vector<std::weak_ptr<void>>& assets)
      : copy_(copy), outside_(outside), assets_(assets) {}
  std::shared_ptr<void> Asset(std::type_index, const std::string& token) override {
    const size_t index = std::stoul(token.substr(std::string_view("@asset:").size()));
    // The table holds weak pointers, so an asset that has been freed since it was written comes
    // back as null.
    return index < assets_.size() ? assets_[index].lock() : nullptr;
  }
  GameObject* Object(const Json& value) override {
    if (!value.is_string()) return nullptr;
    const std::string& token = value.get_ref<const std::string&>();
    // The first character tells the table and the rest is the index: "#12" is the copy's object
    // 12.
    const size_t index = std::stoul(token.substr(1));
    if (token[0] == '#') return index < copy_.size() ? copy_[index] : nullptr;
    return index < outside_.size() ? outside_[index].Get() : nullptr;
  }

 private:
  const std::vector<GameObject*>& copy_;
  const std::vector<Ref<GameObject>>& outside_;
  const std::vector<std::weak_ptr<void>>& assets_;
};
}  // namespace

GameObject* InstantiateCopy(World& world, const GameObject& original, Transform* parent) {
  CopyRefWriter writer(original);
  Json data = WriteObject(original, writer);
  // Renaming the root before the build breaks no reference, because inside references are indices
  // here and not paths.
  data["name"] = original.name + "(Clone)";
  ObjectBuilder builder(world, "copy of " + original.name);
  auto copy = builder.Build(data);
  CopyRefReader reader(builder.Objects(), writer.outside, writer.assets);
  builder.ResolveFields(&reader);
  // Adopted after the fields are set, because adoption is what wakes the objects and they must not
  // wake with defaults.
  world.Adopt(copy, parent, world.activeSceneId());
  return copy.get();
}

GameObject* InstantiatePrefab(World& world, const Json& prefab, Transform* parent, std::string_view source,
                              ObjectBuilder::AssetLookup assets) {
  // BuildInto reads with calls that throw on a wrong type, so the data is refused here before an
  // object is made.
  if (auto problem = CheckObjectData(prefab); !problem.empty()) {
    Log::Error(std::string(source) + ": " + problem);
    return nullptr;
  }
  ObjectBuilder builder(world, std::string(source));
  builder.SetAssets(std::move(assets));
  auto object = builder.Build(prefab);
  // References inside the file name its root as the file does, before the copy's suffix.
  builder.ResolveFields();
  object->name += "(Clone)";
  world.Adopt(object, parent, world.activeSceneId());
  return object.get();
}

}  // namespace platform
