#pragma once
// The part of a rectangle a filled image shows, as triangles in normalized rect
// coordinates (0..1, origin bottom-left). Horizontal and vertical fills cut a strip from
// their origin edge; a radial fill sweeps around the centre from its origin edge.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left (a radial sweep starts at the middle of that edge).
struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;  // clamped to 0..1
};

struct FillShape {
  std::vector<Vec2> points;
  std::vector<int> indices;  // three per triangle
};

FillShape FillGeometry(const FillSettings& fill);

}  // namespace platform
