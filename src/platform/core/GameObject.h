#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform with the object's
// place in the hierarchy, and its components. Objects are owned by the world; code keeps
// Ref<GameObject> handles or raw pointers for the length of one call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Destroy has been called on it; it goes at the end of the frame.
  bool destroying() const { return destroying_; }
  // Scene this object belongs to (its root's); survivors report the persistent scene.
  int sceneId() const;
  // Slash path from its root, e.g. "Canvas/UI/startui(Clone)".
  std::string Path() const;

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(ClassOf<T>()));
  }
  // Adds a component by its registered name; nullptr (and a logged error) when unknown.
  Component* AddComponent(std::string_view typeName);
  Component* AddComponent(const ClassInfo& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (Matches<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (Matches<T>(*c)) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Calls a named method on every component of this object that has it; logs an error
  // when none does.
  void SendMessage(std::string_view method, std::string_view text = {});

  // Lookups among active objects of all loaded scenes (see World for the rules).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  template <class T>
  static bool Matches(const Component& c) {
    if constexpr (std::is_same_v<T, Component>) return true;
    else return !c.destroying_ && dynamic_cast<const T*>(&c) != nullptr;
  }
  template <class T, class Out>
  void Collect(bool includeInactive, Out&& out) const;

  World& world_;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object joins the world
  bool destroying_ = false;
  int sceneId_ = 0;  // meaningful on roots
};

template <class T, class Out>
void GameObject::Collect(bool includeInactive, Out&& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (Matches<T>(*c) && !out(static_cast<T*>(c.get()))) return;
  for (const auto& child : transform_.children_) child->Collect<T>(includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  Collect<T>(includeInactive, [&](T* c) {
    if (!found) found = c;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> all;
  Collect<T>(includeInactive, [&](T* c) {
    all.push_back(c);
    return true;
  });
  return all;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Object references in data are paths; component references name their object's path and
// resolve to its first component of the field's type.
template <>
struct Codec<Ref<GameObject>> {
  static Json Write(const Ref<GameObject>& v, RefWriter& refs) { return refs.Object(v.Get()); }
  static void Read(Ref<GameObject>& v, const Json& j, RefReader& refs) { v = Ref<GameObject>(refs.Object(j)); }
};
template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Json Write(const Ref<T>& v, RefWriter& refs) {
    T* c = v.Get();
    return refs.Object(c ? c->gameObject() : nullptr);
  }
  static void Read(Ref<T>& v, const Json& j, RefReader& refs) {
    GameObject* go = refs.Object(j);
    v = Ref<T>(go ? go->GetComponent<T>() : nullptr);
  }
};

}  // namespace platform
