#include "platform/time/Random.h"

#include <algorithm>

namespace platform {

Random& Random::Global() {
  static Random instance;
  return instance;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{minInclusive});
  // Draws at or above the last whole multiple of span would favour the low
  // values; redraw them instead.
  constexpr uint64_t kOutputs = uint64_t{1} << 32;
  const uint64_t limit = kOutputs - kOutputs % span;
  uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(int64_t{minInclusive} + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly, and a single IEEE
  // division is correctly rounded everywhere, so 0 and 1 both come out.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  const float t = Value();
  // Float products are exact in double, so FMA contraction cannot change
  // the result on any platform; the weighted form hits both ends exactly
  // and cannot overflow the way max - min can.
  const double mixed = static_cast<double>(minInclusive) * static_cast<double>(1.0f - t) +
                       static_cast<double>(maxInclusive) * static_cast<double>(t);
  return std::clamp(static_cast<float>(mixed), minInclusive, maxInclusive);
}

}  // namespace platform
