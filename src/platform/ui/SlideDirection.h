#pragma once
// Which way a slider or scrollbar grows, and the small geometry they share.
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

inline int AxisOf(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
inline bool IsReversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }
inline float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Where a screen point lies along `area` in the direction, 0..1. A handle taking up
// `handleFraction` of the area is centred on the point.
float NormalizedAlong(const RectTransform& area, Vec2 screen, SlideDirection direction, float handleFraction = 0);
// Anchors a rect to cover [from, to] of its parent along the direction's axis.
void AnchorAlong(RectTransform& rect, SlideDirection direction, float from, float to);

}  // namespace platform
