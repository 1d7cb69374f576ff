#pragma once
// The base of every behaviour attached to a scene object.
//
// The engine calls, in this order: Awake (created: when added to an active object, or when
// its object first becomes active), OnEnable, Start (once, before the first FixedUpdate or
// Update), then every frame FixedUpdate (per 0.02 s step) / Update / LateUpdate, and at the
// end OnDisable and OnDestroy. An exception thrown from any of them is logged with the
// object's name and the frame goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class World;
struct Collision2D;
class Collider2D;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const ClassInfo& Class() const { return *class_; }
  const std::string& TypeName() const { return class_->name; }

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  bool isActiveAndEnabled() const { return live_; }
  // The frame in which it last became active and enabled.
  int64_t liveSinceFrame() const { return liveSinceFrame_; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle, called by the engine only.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}

  // Routines end when stopped, when this component is destroyed or its object deactivated.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();

  // Timed invocation of a method of this class's table, by name, in scaled time.
  void Invoke(std::string_view method, double delay);
  void InvokeRepeating(std::string_view method, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

 private:
  friend class World;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;     // the component's own switch
  bool awoken_ = false;     // Awake has run
  bool live_ = false;       // OnEnable has run and OnDisable has not since
  bool started_ = false;    // Start has run
  bool startQueued_ = false;
  bool destroying_ = false;
  int slot_[3] = {-1, -1, -1};  // positions in the world's fixed/update/late lists
  int64_t liveSinceFrame_ = 0;
};

}  // namespace platform
