/*
 * Turns a screen point into a 0..1 position along a slider's axis, and a 0..1 range into anchors,
 * mirroring both for the reversed directions.
 */
#include "platform/ui/SlideDirection.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

float NormalizedAlong(const RectTransform& area, Vec2 screen, SlideDirection direction, float handleFraction) {
  const int axis = AxisOf(direction);
  Vec2 local = area.ScreenToLocal(screen);
  const Rect r = area.rect();
  Vec2 origin{r.x, r.y}, size{r.width, r.height};
  const float travel = Along(size, axis) * (1 - handleFraction);
  if (travel <= 0) return 0;
  // In a 200 wide area with handleFraction 0.2, travel is 160, so a point 100 from the edge gives
  // (100 - 20) / 160 = 0.5.
  float t = (Along(local, axis) - Along(origin, axis) - Along(size, axis) * handleFraction / 2) / travel;
  t = std::clamp(t, 0.0f, 1.0f);
  return IsReversed(direction) ? 1 - t : t;
}

void AnchorAlong(RectTransform& rect, SlideDirection direction, float from, float to) {
  const int axis = AxisOf(direction);
  // The ends swap as they mirror, which keeps `from` the lower one: 0..0.3 becomes 0.7..1.
  if (IsReversed(direction)) std::tie(from, to) = std::pair(1 - to, 1 - from);
  Along(rect.anchorMin, axis) = from;
  Along(rect.anchorMax, axis) = to;
}

}  // namespace platform
