#pragma once
// A posed instance of skeleton data: each bone's local pose and its place in skeleton
// space, each slot's attachment and colour, and the skin attachments are looked up in.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/SkeletonData.h"

namespace platform {

// A 2D affine transform: (x, y) → (a x + b y + worldX, c x + d y + worldY).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
  static Affine2D Local(float x, float y, float rotation, float scaleX, float scaleY);
  Affine2D operator*(const Affine2D& o) const;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
  // The same transform as a 4x4 matrix in the z = 0 plane.
  Mat4 ToMat4() const;
};

// Colours multiplied part by part: how slot, skeleton and renderer tints combine.
constexpr Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine2D world;  // skeleton space, after UpdateWorldTransform
};

struct Slot {
  const SlotData* data = nullptr;
  std::string attachment;  // "" shows nothing
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Tints every slot; flips by negative scales.
  Color color;
  float scaleX = 1, scaleY = 1;

  // False (and a logged error) when the data has no such skin; "" returns to the default.
  bool SetSkin(std::string_view name);
  const Skin* skin() const { return skin_; }
  // The attachment a slot shows under the current skin (then the default skin).
  const RegionAttachment* GetAttachment(int slot) const;
  const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
  // False when the slot does not exist.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace platform
