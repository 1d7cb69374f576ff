#pragma once
// A skeleton on a canvas, drawn like a UI image: one skeleton pixel is one unit of the
// object's rect space, the skeleton's origin at the object's pivot, tinted by the graphic's
// colour (with the canvas groups above it), the skeleton's and each slot's.
#include "platform/animation/SkeletonPlayer.h"
#include "platform/ui/Graphic.h"

namespace platform {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  void OnEnable() override { JoinSystem(); }
  void OnDisable() override { LeaveSystem(); }
  static void Reflect(ClassBuilder<SkeletonGraphic>& c);

 protected:
  void Emit(const UiPainter& painter, Vec2 offset, Color color) override;
};

}  // namespace platform
