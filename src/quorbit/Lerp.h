#pragma once
// The easing steps the Quorbit movers share: interpolation with t clamped to [0, 1] and a
// bounded step towards a target.
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace Quorbit {

inline float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

inline platform::Vec3 Lerp(platform::Vec3 from, platform::Vec3 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return from + (to - from) * t;
}

inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace Quorbit
