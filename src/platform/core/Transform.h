#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Rotation is kept as Euler degrees; 2D play uses z only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return &owner_; }

  Vec3 localPosition{};
  Vec3 localEulerAngles{};
  Vec3 localScale = Vec3::One();

  Quat localRotation() const { return Quat::Euler(localEulerAngles); }
  void localRotation(Quat q) { localEulerAngles = q.EulerAngles(); }

  Mat4 localToWorldMatrix() const;
  Vec3 position() const { return localToWorldMatrix().Translation(); }
  void position(Vec3 world);
  Quat rotation() const;
  void rotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void eulerAngles(Vec3 world) { rotation(Quat::Euler(world)); }
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const {
    return localToWorldMatrix().AffineInverse().MultiplyPoint(world);
  }
  void Translate(Vec3 delta) { localPosition = localPosition + delta; }
  void Rotate(Vec3 eulerDegrees) { localRotation(localRotation() * Quat::Euler(eulerDegrees)); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Moves the object under a new parent (nullptr: a root of its scene), keeping its world
  // position when asked, as editors do.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A slash path below this transform ("Button/share"); nullptr when absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform& other) const;

  // Read on a root: a new value whenever an object joins or leaves the tree below it, is
  // activated or deactivated there, or gains or loses a component. Caches of the tree's
  // shape (a canvas's layout) compare it instead of walking the tree.
  uint64_t hierarchyStamp() const { return hierarchyStamp_; }

 private:
  friend class World;
  friend class GameObject;

  // Gives this object's root a stamp never handed out before.
  void TouchHierarchy();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  uint64_t hierarchyStamp_ = 0;
  std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace platform
