/*
 * Answers where a scene object sits in the hierarchy and passes its structural changes on:
 * activation and attaching go to the owning world, static lookups to the running engine's world.
 * Adding by name finds the class table first, then joins the path for adding by type. Scene and
 * path are worked out by climbing the parents on each call.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) { world_.SetObjectActive(*this, active); }

int GameObject::sceneId() const {
  // The field is meaningful only on roots, so a child answers with its root's value.
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->sceneId_;
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ClassInfo* type = ClassRegistry::Instance().FindByName(typeName);
  if (!type) {
    Log::Error("cannot add unknown component type \"" + std::string(typeName) + "\" to \"" + name + "\"");
    return nullptr;
  }
  return AddComponent(*type);
}

Component* GameObject::AddComponent(const ClassInfo& type) {
  auto c = World::NewComponent(type);
  if (!c) {
    Log::Error("component type \"" + type.name + "\" cannot be created");
    return nullptr;
  }
  return world_.Attach(*this, std::move(c));
}

void GameObject::SendMessage(std::string_view method, std::string_view text) {
  bool received = false;
  // A called method may add components, so the loop indexes and rereads the size instead of
  // holding iterators; the shared_ptr copy keeps c alive until its call returns.
  for (size_t i = 0; i < components_.size(); ++i) {
    std::shared_ptr<Component> c = components_[i];
    if (const MethodInfo* m = c->Class().FindMethod(method)) {
      received = true;
      m->call(*c, text);
    }
  }
  if (!received) Log::Error("SendMessage " + std::string(method) + " has no receiver on \"" + name + "\"");
}

GameObject* GameObject::Find(std::string_view path) { return Engine::Current().world().Find(path); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::Current().world().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Engine::Current().world().FindGameObjectsWithTag(tag);
}

}  // namespace platform
