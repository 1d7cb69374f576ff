#pragma once
// The world: every live scene object, the lifecycle of their components, and the lists the
// frame loop walks. Structure changes (destruction) wait in a queue until the end of the
// frame; the lists tolerate components appearing and vanishing while they are walked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"

namespace platform {

class FrameClock;

// Objects marked to survive scene loads live in this pseudo-scene.
inline constexpr int kPersistentSceneId = -1;

class World {
 public:
  explicit World(const FrameClock& clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new, active object; a root of the active scene unless a parent is given.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // A deep copy named "<name>(Clone)"; references inside the copied tree point into the
  // copy, references outside it stay as they were.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

  // Deferred to the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // At once, with its whole tree: for an object made only to be read and dropped.
  void DestroyImmediate(GameObject* object);
  // Marks the object's root to survive scene loads.
  void DontDestroyOnLoad(GameObject* object);

  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
  // "a/b/c" walks from a root named "a"; a plain name finds the first active object so named.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // Every object, inactive included, in hierarchy order.
  template <class F>
  void ForEachObject(F&& visit) const {
    for (const auto& root : roots_) Visit(*root, visit);
  }

  int activeSceneId() const { return activeSceneId_; }
  void activeSceneId(int id) { activeSceneId_ = id; }

  Scheduler& scheduler() { return scheduler_; }

  // Frame phases, called by the engine loop.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  // Scene change: destroys every root of the given scene now, in order.
  void DestroySceneNow(int sceneId);

  // Adds a tree built from data (its components not yet awoken) and wakes what is active:
  // Awake and OnEnable per component, in hierarchy order.
  void Adopt(std::shared_ptr<GameObject> tree, Transform* parent, int sceneId);
  // A new component of a registered class, not yet attached; nullptr if it cannot be made.
  static std::shared_ptr<Component> NewComponent(const ClassInfo& type);
  // Attaches a component without waking it; for trees being built.
  static Component* AttachAsleep(GameObject& object, std::shared_ptr<Component> component);
  static void AttachChildAsleep(GameObject& parent, std::shared_ptr<GameObject> child);

  // Logs an error thrown by a component's callback, naming its object.
  static void ReportError(const Component* component, std::string_view where, std::string_view what);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  enum List { kFixed, kUpdate, kLate, kListCount };

  template <class F>
  static void Visit(const GameObject& object, F& visit) {
    visit(const_cast<GameObject&>(object));
    for (const auto& child : object.transform().children_) Visit(*child, visit);
  }

  Component* Attach(GameObject& object, std::shared_ptr<Component> component);
  void SetComponentEnabled(Component& c, bool enabled);
  void SetObjectActive(GameObject& object, bool active);
  void Reparent(GameObject& object, Transform* parent);
  void RefreshActive(GameObject& object, bool parentActive);
  void Enable(Component& c);
  void Disable(Component& c);
  void Join(Component& c);
  void Leave(Component& c);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void ReleaseTree(GameObject& object);
  template <void (Component::*Call)(), List L>
  void RunList(const char* where);
  void Compact(List list);
  template <class F>
  void BroadcastToLive(const char* where, F&& call);

  const FrameClock& clock_;
  Scheduler scheduler_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<Component*> lists_[kListCount];
  bool dirty_[kListCount] = {};
  int walking_ = 0;  // > 0 while a list is being walked
  std::vector<std::weak_ptr<Component>> startQueue_;
  std::vector<std::weak_ptr<GameObject>> destroyQueue_;
  std::vector<std::weak_ptr<Component>> destroyComponentQueue_;
  int activeSceneId_ = 0;
};

}  // namespace platform
