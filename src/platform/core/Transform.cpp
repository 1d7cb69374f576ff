/*
 * Works out world-space placement by walking up the parents at each call, and handles lookup and
 * order in the tree. No world value is cached, so a change to a local field shows at once in
 * everything below it. Parents own their children through shared pointers, while parent_ is a
 * plain back pointer. SetParent leaves the relinking to World::Reparent and then rewrites the
 * local values.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = Mat4::TRS(localPosition, localRotation(), localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::position(Vec3 world) {
  localPosition = parent_ ? parent_->localToWorldMatrix().AffineInverse().MultiplyPoint(world) : world;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation() : localRotation(); }

// World rotation is parent times local, so the local one is the parent's inverse times world, in
// that order.
void Transform::rotation(Quat world) { localRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale().Scaled(localScale) : localScale; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // World values must be read before the move, while the old parent still defines them.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  owner_.world().Reparent(owner_, parent);
  if (parent_ != parent) return;  // refused (a cycle)
  if (worldPositionStays) {
    position(pos);
    rotation(rot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. On an axis where the
    // parent's scale is 0, the world value is kept undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[index]->transform();
}

// Each part takes the first direct child with that name, active or not, without trying later
// namesakes. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : t->children_)
      if (child->name == part) {
        next = &child->transform();
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : owner_.world().Roots();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : const_cast<std::vector<std::shared_ptr<GameObject>>&>(owner_.world().Roots());
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &owner_; });
  if (it == siblings.end()) return;
  auto self = *it;
  siblings.erase(it);
  // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. Too large an
  // index means last, which SetAsLastSibling relies on.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Transform::TouchHierarchy() {
  // One counter serves all trees, so a stamp cannot repeat when an object changes roots.
  static uint64_t stamps = 0;
  root()->hierarchyStamp_ = ++stamps;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace platform
