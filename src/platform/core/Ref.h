#pragma once
// Weak handles to scene objects, components and assets.
//
// Every stored reference is a Ref: it reads as empty once its target is destroyed or
// unloaded, and dereferencing an empty one throws MissingReferenceError, which the frame
// loop catches and logs. Main thread only (no locking).
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : alive_(target), raw_(target.get()) {}
  // From a live object that knows its own owner (scene objects and components). A
  // template, so the check waits for a call with a complete type (clang caches a failed
  // check made while T was only declared).
  template <class U>
    requires std::is_convertible_v<U*, T*> && requires(U* t) { t->weak_from_this(); }
  Ref(U* target)
      : alive_(target ? std::weak_ptr<void>(target->weak_from_this()) : std::weak_ptr<void>()), raw_(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : alive_(other.Alive()), raw_(other.Get()) {}

  // The target, or nullptr when it is gone.
  T* Get() const { return alive_.expired() ? nullptr : raw_; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  const std::weak_ptr<void>& Alive() const { return alive_; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p) throw MissingReferenceError("reference to an object that does not exist or was destroyed");
    return *p;
  }
  template <class>
  friend class Ref;
  std::weak_ptr<void> alive_;
  T* raw_ = nullptr;
};

}  // namespace platform
