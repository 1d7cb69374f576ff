/*
 * Owns the root objects and drives components from Awake and OnEnable through Start and the
 * updates to OnDisable and OnDestroy. RefreshActive carries activity changes down the tree to
 * Enable and Disable; a newly live component with something to run waits in startQueue_ until
 * RunPendingStarts calls Start and Join enters it in the lists that RunList walks. Destroy only
 * queues, and FlushDestroyed does the work. Callbacks can change the tree, lists and queues
 * midway, so loops go by index or over collected copies, and shared pointers hold what is in use.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/scene/ObjectData.h"

namespace platform {

namespace {
// An exception from a callback is logged and stops here, so one failing component does not keep
// the others from running.
template <class F>
void Guarded(const Component* c, const char* where, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    World::ReportError(c, where, e.what());
  } catch (...) {
    World::ReportError(c, where, "unknown error");
  }
}
}  // namespace

World::World(const FrameClock& clock) : clock_(clock), scheduler_(clock) {}

World::~World() {
  // Quitting: every object still gets its OnDisable and OnDestroy.
  while (!roots_.empty()) {
    // DestroyNow takes the root off the list, which lets the loop end; roots created by an
    // OnDestroy meanwhile are destroyed as well.
    auto root = roots_.back();
    DestroyNow(*root);
  }
}

// For an object "Door" with a component type "Lock", the text reads "Door (Lock.Start): reason". A
// null component gives "(no object)" and no type.
void World::ReportError(const Component* c, std::string_view where, std::string_view what) {
  std::string text = c && c->gameObject() ? c->gameObject()->name : std::string("(no object)");
  text += " (";
  if (c) text += c->TypeName() + ".";
  text += where;
  text += "): ";
  text += what;
  Log::Error(text);
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    object->transform_.parent_ = parent;
    parent->children_.push_back(object);
    object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    object->sceneId_ = activeSceneId_;
    object->activeInHierarchy_ = true;
    roots_.push_back(object);
  }
  object->transform_.TouchHierarchy();
  return object.get();
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  return InstantiateCopy(*this, original, parent);
}

void World::Adopt(std::shared_ptr<GameObject> tree, Transform* parent, int sceneId) {
  GameObject& object = *tree;
  object.transform_.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(tree));
  } else {
    object.sceneId_ = sceneId;
    roots_.push_back(std::move(tree));
  }
  object.transform_.TouchHierarchy();
  // For a tree so far inactive, this is where Awake and OnEnable run, parents before children and
  // with the tree already linked in.
  RefreshActive(object, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

Component* World::Attach(GameObject& object, std::shared_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = &object;
  object.components_.push_back(std::move(component));
  object.transform_.TouchHierarchy();
  if (object.activeInHierarchy_) {
    // Set before the call, so that switching the object off and on inside Awake does not run it
    // twice. On an inactive object, Awake waits for RefreshActive.
    c.awoken_ = true;
    Guarded(&c, "Awake", [&] { c.Awake(); });
    Enable(c);
  }
  return &c;
}

std::shared_ptr<Component> World::NewComponent(const ClassInfo& type) {
  if (!type.create) return nullptr;
  std::shared_ptr<Component> c = type.create();
  c->class_ = &type;
  return c;
}

// Runs no callbacks: Awake and OnEnable follow when RefreshActive makes the object active.
Component* World::AttachAsleep(GameObject& object, std::shared_ptr<Component> component) {
  component->gameObject_ = &object;
  object.components_.push_back(std::move(component));
  object.transform_.TouchHierarchy();
  return object.components_.back().get();
}

void World::AttachChildAsleep(GameObject& parent, std::shared_ptr<GameObject> child) {
  child->transform_.parent_ = &parent.transform_;
  parent.transform_.children_.push_back(std::move(child));
  parent.transform_.TouchHierarchy();
}

// A component is live only when it is enabled, awoken, not being destroyed and on an active
// object. A repeated call for a live one does nothing.
void World::Enable(Component& c) {
  if (c.live_ || !c.enabled_ || !c.awoken_ || c.destroying_ || !c.gameObject_->activeInHierarchy_) return;
  c.live_ = true;
  c.liveSinceFrame_ = clock_.frameCount();
  Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
  if (!c.live_) return;  // switched itself off again
  // Start runs once in a component's life. One that has started rejoins its lists directly; a new
  // one joins only after Start, so no update comes before it.
  if (c.started_) {
    Join(c);
  } else if (!(c.Class().callbacks & (kHasStart | kHasFixedUpdate | kHasUpdate | kHasLateUpdate))) {
    // Nothing to start and no list to join (most renderers and layout parts): the first frame
    // of a scene need not visit it.
    c.started_ = true;
  } else if (!c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(c.weak_from_this());
  }
}

// The component leaves its lists before OnDisable runs, so a walk in progress no longer reaches
// it.
void World::Disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  Leave(c);
  Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
}

// A slot of -1 means the component is not in that list. The check makes a second Join harmless,
// for instance after Start switched the component off and on.
void World::Join(Component& c) {
  const uint32_t bits[kListCount] = {kHasFixedUpdate, kHasUpdate, kHasLateUpdate};
  for (int l = 0; l < kListCount; ++l)
    if ((c.Class().callbacks & bits[l]) && c.slot_[l] < 0) {
      c.slot_[l] = static_cast<int>(lists_[l].size());
      lists_[l].push_back(&c);
    }
}

void World::Leave(Component& c) {
  for (int l = 0; l < kListCount; ++l)
    if (c.slot_[l] >= 0) {
      // The slot is emptied, not erased, because RunList may be walking this list by index.
      // Compact closes the gap later.
      lists_[l][c.slot_[l]] = nullptr;
      c.slot_[l] = -1;
      dirty_[l] = true;
    }
}

// Closes gaps and keeps the order: A, null, C becomes A, C, and C's slot goes from 2 to 1. It must
// not run during a walk, whose index would then skip components.
void World::Compact(List l) {
  auto& list = lists_[l];
  size_t out = 0;
  for (Component* c : list)
    if (c) {
      c->slot_[l] = static_cast<int>(out);
      list[out++] = c;
    }
  list.resize(out);
  dirty_[l] = false;
}

void World::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (enabled) Enable(c);
  else Disable(c);
}

void World::SetObjectActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  object.transform_.TouchHierarchy();
  Transform* parent = object.transform_.parent_;
  // A root being destroyed cannot be made active again.
  RefreshActive(object, parent ? parent->gameObject()->activeInHierarchy_ : !object.destroying_);
}

void World::RefreshActive(GameObject& object, bool parentActive) {
  const bool now = parentActive && object.activeSelf_;
  // A child that is switched off itself stays inactive whatever its parents do, so its whole
  // branch is skipped here.
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    // The shared copy keeps the component alive if its own callback removes it.
    std::shared_ptr<Component> c = object.components_[i];
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        Guarded(c.get(), "Awake", [&] { c->Awake(); });
      }
      Enable(*c);
    } else {
      Disable(*c);
      // Routines end when the object goes inactive, but not when only the component is disabled.
      // Timed invocations continue in both cases.
      scheduler_.StopAll(*c);
    }
  }
  for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
    auto child = object.transform_.children_[i];
    // Passes the current flag instead of now, because a callback above may have switched the
    // object again.
    RefreshActive(*child, object.activeInHierarchy_);
  }
}

void World::Reparent(GameObject& object, Transform* parent) {
  Transform& t = object.transform_;
  if (t.parent_ == parent) return;
  // Walking up from the new parent finds the object itself if the move would close a loop; the
  // tree is then left as it was, which SetParent checks for.
  for (Transform* p = parent; p; p = p->parent_)
    if (p == &t) {
      Log::Error("cannot move \"" + object.name + "\" under its own child");
      return;
    }
  // Holds the object while no child list does, between the erase and the insertion.
  std::shared_ptr<GameObject> self = object.shared_from_this();
  int scene = object.sceneId();
  t.TouchHierarchy();  // the tree it leaves
  auto& from = t.parent_ ? t.parent_->children_ : roots_;
  from.erase(std::find(from.begin(), from.end(), self));
  t.parent_ = parent;
  if (parent) {
    parent->children_.push_back(self);
  } else {
    object.sceneId_ = scene;
    roots_.push_back(self);
  }
  t.TouchHierarchy();  // the tree it joins
  RefreshActive(object, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform_.root()->gameObject();
  // The mark goes on the root because DestroySceneNow compares only the scene ids of roots, so the
  // whole tree is kept.
  root->sceneId_ = kPersistentSceneId;
}

// Callbacks wait for FlushDestroyed. Until then the object stays in the tree and keeps updating,
// though the tag lookups already pass over it. A second call is ignored.
void World::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  object->destroying_ = true;
  destroyQueue_.push_back(object->weak_from_this());
}

void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(*object);
}

void World::Destroy(Component* component) {
  if (!component) return;
  destroyComponentQueue_.push_back(component->weak_from_this());
}

void World::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is waiting.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    // The queue is moved out so that requests made by callbacks fill a fresh one for the next
    // round. Components go before objects, and entries already freed fail to lock.
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& weak : components)
      if (auto c = weak.lock()) DestroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& weak : objects)
      if (auto o = weak.lock()) DestroyNow(*o);
  }
}

// The order matters: OnDisable runs across the whole tree first, then OnDestroy, and only then is
// the object unlinked, so callbacks still find their parents.
void World::DestroyNow(GameObject& object) {
  std::shared_ptr<GameObject> keep = object.shared_from_this();
  object.destroying_ = true;
  object.activeSelf_ = false;
  RefreshActive(object, false);  // OnDisable across the tree, routines stopped
  ReleaseTree(object);
  Transform& t = object.transform_;
  t.TouchHierarchy();
  auto& from = t.parent_ ? t.parent_->children_ : roots_;
  // Searched for after the callbacks, since one of them may already have removed the object from
  // the list.
  if (auto it = std::find(from.begin(), from.end(), keep); it != from.end()) from.erase(it);
  t.parent_ = nullptr;
}

void World::ReleaseTree(GameObject& object) {
  object.destroying_ = true;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    std::shared_ptr<Component> c = object.components_[i];
    // OnDestroy goes only to components that had Awake. The flag is set first, so a nested
    // destruction does not call it again.
    if (c->awoken_ && !c->destroying_) {
      c->destroying_ = true;
      Guarded(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    }
    c->destroying_ = true;
    scheduler_.StopAll(*c);
    scheduler_.CancelInvoke(*c, {});
  }
  for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
    auto child = object.transform_.children_[i];
    ReleaseTree(*child);
  }
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  std::shared_ptr<Component> keep = c.shared_from_this();
  Disable(c);
  c.destroying_ = true;
  if (c.awoken_) Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
  scheduler_.StopAll(c);
  scheduler_.CancelInvoke(c, {});
  c.gameObject_->transform_.TouchHierarchy();
  auto& list = c.gameObject_->components_;
  list.erase(std::find(list.begin(), list.end(), keep));
}

void World::DestroySceneNow(int sceneId) {
  // Collected first because DestroyNow erases from roots_.
  std::vector<std::shared_ptr<GameObject>> doomed;
  for (const auto& root : roots_)
    if (root->sceneId_ == sceneId) doomed.push_back(root);
  for (auto& root : doomed) DestroyNow(*root);
}

// A Start that enables further components gets them started in this same call, as the loop runs
// until the queue stays empty.
void World::RunPendingStarts() {
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& weak : queue) {
      auto c = weak.lock();
      if (!c) continue;
      // Cleared even when Start is not run, so a component disabled in the meantime is queued
      // again once it is enabled.
      c->startQueued_ = false;
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      Guarded(c.get(), "Start", [&] { c->Start(); });
      if (c->live_) Join(*c);
    }
  }
}

template <void (Component::*Call)(), World::List L>
void World::RunList(const char* where) {
  auto& list = lists_[L];
  // Counts walks that are nested, as when a callback sets off another list.
  ++walking_;
  // Index loop: components enabled during the walk are appended and run this time too.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    // An empty slot belongs to a component that left its list since the last Compact.
    if (!c) continue;
    try {
      (c->*Call)();
    } catch (const std::exception& e) {
      ReportError(c, where, e.what());
    } catch (...) {
      ReportError(c, where, "unknown error");
    }
  }
  --walking_;
  // Gaps are closed only after the outermost walk; a list left dirty by an inner one is compacted
  // after its own next run.
  if (dirty_[L] && walking_ == 0) Compact(L);
}

void World::RunFixedUpdate() { RunList<&Component::FixedUpdate, kFixed>("FixedUpdate"); }
void World::RunUpdate() { RunList<&Component::Update, kUpdate>("Update"); }
void World::RunLateUpdate() { RunList<&Component::LateUpdate, kLate>("LateUpdate"); }

template <class F>
void World::BroadcastToLive(const char* where, F&& call) {
  // Collected first: a handler may add or destroy components while we go.
  std::vector<std::weak_ptr<Component>> all;
  ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy())
      for (auto& c : o.components_) all.push_back(c);
  });
  // Life and live_ are tested just before each call, so components that an earlier handler
  // destroyed or disabled are passed over.
  for (auto& weak : all)
    if (auto c = weak.lock(); c && c->live_) Guarded(c.get(), where, [&] { call(*c); });
}

void World::BroadcastApplicationPause(bool paused) {
  BroadcastToLive("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
  BroadcastToLive("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

// Searches depth first, the object before its children. An inactive object hides everything below
// it.
static GameObject* FindByName(const GameObject& o, std::string_view name) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name == name) return const_cast<GameObject*>(&o);
  for (int i = 0; i < o.transform().childCount(); ++i)
    if (auto* hit = FindByName(*o.transform().GetChild(i)->gameObject(), name)) return hit;
  return nullptr;
}

// A plain name is looked for at any depth; with a slash, the first part must name a root:
// "Canvas/Panel/ok" takes the root Canvas and looks up "Panel/ok" below it. A leading slash is
// dropped first, so "/Canvas" searches like "Canvas".
GameObject* World::Find(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (const auto& root : roots_)
      if (auto* hit = FindByName(*root, path)) return hit;
    return nullptr;
  }
  const std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
  for (const auto& root : roots_) {
    if (root->name != first || root->destroying_) continue;
    // An inactive match does not end the search; another root of the same name may still have an
    // active one.
    if (Transform* t = root->transform().Find(rest); t && t->gameObject()->activeInHierarchy())
      return t->gameObject();
  }
  return nullptr;
}

namespace {
// An object queued for destruction, itself or through a parent, is already gone to callers
// that look it up by tag: a block destroyed this frame must not be counted again.
bool Queued(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject()->destroying()) return true;
  return false;
}
}  // namespace

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    // The walk goes on after a hit, and the test of found keeps the first one.
    if (!found && o.activeInHierarchy() && o.tag == tag && !Queued(o)) found = &o;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> all;
  ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag == tag && !Queued(o)) all.push_back(&o);
  });
  return all;
}

}  // namespace platform
