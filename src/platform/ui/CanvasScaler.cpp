/*
 * Turns a screen size into a canvas scale, from the fixed scaleFactor or through MatchScale; both
 * paths fall back to 1 when their inputs are not positive.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

float MatchScale(Vec2 screen, Vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float byWidth = std::log2(screen.x / reference.x);
  const float byHeight = std::log2(screen.y / reference.y);
  // Screen 1080 × 3840, reference 1080 × 1920, match 0.5: logs 0 and 1 blend to 0.5, a scale of
  // about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * m);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  return MatchScale(screen, referenceResolution, matchWidthOrHeight);
}

void CanvasScaler::Reflect(ClassBuilder<CanvasScaler>& c) {
  c.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace platform
