// The shapes filled images show: how much of the rect and which part of it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/FillGeometry.h"

namespace {

using platform::FillGeometry;
using platform::FillMethod;
using platform::FillSettings;
using platform::FillShape;
using platform::Vec2;

// Sums the triangles' areas, each half of a cross product. The absolute value makes winding
// irrelevant, and triangles that overlap would count twice. A shape without indices gives 0.
float Area(const FillShape& s) {
  float area = 0;
  for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
    const Vec2 a = s.points[s.indices[i]], b = s.points[s.indices[i + 1]], c = s.points[s.indices[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// A point is in a triangle when it lies on the same side of all three edges; accepting both signs
// allows either winding. Points on an edge count as covered, so test points should keep clear of
// the borders.
bool Covers(const FillShape& s, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
    const Vec2 a = s.points[s.indices[i]], b = s.points[s.indices[i + 1]], c = s.points[s.indices[i + 2]];
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// Both points are in the unit square with y pointing up: one the fill must cover and one it must
// leave bare.
struct FillCase {
  const char* what;
  FillSettings fill;
  Vec2 inside, outside;
};

// Settings read as method, origin, clockwise, amount. Radial origins 0 to 3 are bottom, right, top
// and left. Three quarters clockwise from the right passes bottom and left and stops at the top,
// leaving the top right bare. The sliver sweeps 18 degrees down from the left, and its two points
// lie about 7 degrees either side of the start.
TEST(FillGeometryTest, FillsTheRightPartFromItsOrigin) {
  const FillCase cases[] = {
      {"horizontal from left", {FillMethod::Horizontal, 0, true, 0.3f}, {0.1f, 0.5f}, {0.5f, 0.5f}},
      {"horizontal from right", {FillMethod::Horizontal, 1, true, 0.3f}, {0.9f, 0.5f}, {0.5f, 0.5f}},
      {"vertical from bottom", {FillMethod::Vertical, 0, true, 0.4f}, {0.5f, 0.1f}, {0.5f, 0.6f}},
      {"vertical from top", {FillMethod::Vertical, 1, true, 0.4f}, {0.5f, 0.9f}, {0.5f, 0.4f}},
      // A quarter sweep from the bottom edge: clockwise on screen runs towards the left.
      {"radial bottom clockwise", {FillMethod::Radial360, 0, true, 0.25f}, {0.2f, 0.2f}, {0.8f, 0.2f}},
      {"radial bottom counter-clockwise", {FillMethod::Radial360, 0, false, 0.25f}, {0.8f, 0.2f}, {0.2f, 0.2f}},
      {"radial top clockwise", {FillMethod::Radial360, 2, true, 0.25f}, {0.8f, 0.8f}, {0.2f, 0.8f}},
      {"radial right, three quarters", {FillMethod::Radial360, 1, true, 0.75f}, {0.2f, 0.8f}, {0.8f, 0.8f}},
      {"radial left, a sliver", {FillMethod::Radial360, 3, false, 0.05f}, {0.1f, 0.45f}, {0.1f, 0.55f}},
  };
  for (const FillCase& c : cases) {
    const FillShape shape = FillGeometry(c.fill);
    EXPECT_TRUE(Covers(shape, c.inside)) << c.what;
    EXPECT_FALSE(Covers(shape, c.outside)) << c.what;
  }
}

// The rect has area 1, so the covered area should equal the amount. Between eighths that fails for
// radial fills: 0.1 is 36 degrees and covers only about 0.09.
TEST(FillGeometryTest, AreaFollowsTheAmount) {
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
    // Radial area is linear in the angle at every eighth (each corner-to-axis triangle).
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f})
      EXPECT_NEAR(Area(FillGeometry({method, 0, true, amount})), amount, 1e-4f)
          << "method " << int(method) << " amount " << amount;
}

// An amount of 3 must give exactly one full square; sweeping on past a full turn would add
// overlapping triangles and push the area above 1.
TEST(FillGeometryTest, AmountIsClampedAndNothingShowsAtZero) {
  EXPECT_TRUE(FillGeometry({FillMethod::Radial360, 0, true, 0}).indices.empty());
  EXPECT_TRUE(FillGeometry({FillMethod::Horizontal, 0, true, -1}).indices.empty());
  EXPECT_NEAR(Area(FillGeometry({FillMethod::Radial360, 2, false, 3})), 1, 1e-4f);
}

}  // namespace
