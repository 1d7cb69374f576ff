#pragma once
// How big a canvas unit is on screen. Our layouts are drawn for a 1080 × 1920 phone; on
// another screen the canvas scales by its width, its height, or a blend of the two
// ("match" 0 = width, 1 = height), blended in log space so that a screen twice as wide and
// half as tall as the reference keeps the scale at 1 with match 0.5.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 width .. 1 height
  float scaleFactor = 1;         // ConstantPixelSize only

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFor(Vec2 screen) const;

  static void Reflect(ClassBuilder<CanvasScaler>& c);
};

// The match rule on its own: width ratio and height ratio blended in log2 space.
float MatchScale(Vec2 screen, Vec2 reference, float match);

}  // namespace platform
