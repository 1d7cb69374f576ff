/*
 * Holds the current pose of a skeleton and works out where its bones lie. The constructor ties
 * each bone and slot to its entry in the shared data, copies the setup pose and computes the world
 * transforms. Later changes to bones or to the skeleton's scale reach `world` only through another
 * UpdateWorldTransform.
 */
#include "platform/animation/Skeleton.h"

#include <cmath>

#include "platform/log/Log.h"

namespace platform {

// Scales, then rotates, then moves. With 90 degrees and scale 1, the point (1, 0) lands at (x, y +
// 1).
Affine2D Affine2D::Local(float x, float y, float rotation, float scaleX, float scaleY) {
  const float r = rotation * kDeg2Rad;
  const float cos = std::cos(r), sin = std::sin(r);
  return {cos * scaleX, -sin * scaleY, sin * scaleX, cos * scaleY, x, y};
}

// The right-hand transform is applied first, so a parent stands on the left of its child.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
          a * o.x + b * o.y + x, c * o.x + d * o.y + y};
}

// Column-major: the translation goes to entries 12 and 13.
Mat4 Affine2D::ToMat4() const {
  Mat4 m;
  m.m[0] = a;
  m.m[1] = c;
  m.m[4] = b;
  m.m[5] = d;
  m.m[12] = x;
  m.m[13] = y;
  return m;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  // Needs the data pointers set above, and the world transforms need the pose.
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
  if (name.empty()) {
    skin_ = nullptr;
    return true;
  }
  // An unknown name leaves the current skin in place.
  const Skin* skin = data_->FindSkin(name);
  if (!skin) {
    Log::Error("Skeleton \"" + data_->name + "\" has no skin \"" + std::string(name) + "\"");
    return false;
  }
  skin_ = skin;
  return true;
}

// A skin need only hold what differs from "default", which is asked when the current skin has no
// match.
const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (skin_)
    if (const RegionAttachment* a = skin_->Find(slot, name)) return a;
  const Skin* fallback = data_->FindSkin("default");
  return fallback ? fallback->Find(slot, name) : nullptr;
}

const RegionAttachment* Skeleton::GetAttachment(int slot) const { return GetAttachment(slot, slots_[slot].attachment); }

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  Slot* s = FindSlot(slot);
  if (!s) return false;
  // The name is not checked here; one that no skin knows makes GetAttachment return nullptr.
  s->attachment = std::string(attachment);
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) {
    s.attachment = s.data->attachment;
    s.color = s.data->color;
  }
}

// One pass reads each parent's `world` for its children, so parents must come before them in the
// list. The skeleton's scale enters at the roots: with scaleX -1, a root bone at x 10 lands at
// -10.
void Skeleton::UpdateWorldTransform() {
  const Affine2D root{scaleX, 0, 0, scaleY, 0, 0};
  for (Bone& b : bones_) {
    const Affine2D local = Affine2D::Local(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    b.world = (b.data->parent < 0 ? root : bones_[b.data->parent].world) * local;
  }
}

}  // namespace platform
