#pragma once
// A skeleton in the world: its attachments drawn at the object's transform like sprite
// renderers, in slot order, tinted by the skeleton's and each slot's colour. Skeleton
// pixels become world units at pixelsPerUnit, as sprites do.
#include "platform/animation/SkeletonPlayer.h"
#include "platform/render/Drawable.h"

namespace platform {

class SkeletonAnimation : public Drawable, public SkeletonPlayer {
 public:
  float pixelsPerUnit = 100;

  void Draw(const RenderView& view, DrawList& out) override;
  void OnEnable() override { JoinSystem(); }
  void OnDisable() override { LeaveSystem(); }
  static void Reflect(ClassBuilder<SkeletonAnimation>& c);
};

}  // namespace platform
