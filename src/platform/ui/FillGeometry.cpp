#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

FillShape Box(float x0, float y0, float x1, float y1) {
  return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, {0, 1, 2, 0, 2, 3}};
}

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the square.
Vec2 Edge(float degrees) {
  const float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
  const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

float Wrap360(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

FillShape Radial(int origin, bool clockwise, float amount) {
  static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360;
  const float dir = clockwise ? -1.0f : 1.0f;
  // The outline runs from the start ray through every corner it passes to the end ray.
  std::vector<float> along{0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    const float rel = Wrap360((corner - start) * dir);
    if (rel > 0 && rel < sweep) along.push_back(rel);
  }
  std::sort(along.begin(), along.end());
  along.push_back(sweep);

  FillShape shape;
  shape.points.push_back({0.5f, 0.5f});
  for (float rel : along) shape.points.push_back(Edge(start + dir * rel));
  for (int i = 1; i + 1 < int(shape.points.size()); ++i) shape.indices.insert(shape.indices.end(), {0, i, i + 1});
  return shape;
}

}  // namespace

FillShape FillGeometry(const FillSettings& fill) {
  const float a = std::clamp(fill.amount, 0.0f, 1.0f);
  if (a <= 0) return {};
  switch (fill.method) {
    case FillMethod::Horizontal:
      return fill.origin == 1 ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
    case FillMethod::Vertical:
      return fill.origin == 1 ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
    case FillMethod::Radial360:
      return Radial(fill.origin, fill.clockwise, a);
  }
  return {};
}

}  // namespace platform
