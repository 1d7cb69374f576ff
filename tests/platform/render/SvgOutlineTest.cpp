// The outline of an SVG that is one filled polygon, and its cutting into triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/SvgOutline.h"

using platform::ReadSvgPolygon;
using platform::Triangulate;
using platform::Vec2;

namespace {

// A half disc with a zigzag edge, as the planets' masks are (the content tools' form).
constexpr const char* kMask =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">)"
    "\n<polygon points=\"0,-50 -8,-25 0,0 9,25 0,50 -35.36,35.36 -50,0 -35.36,-35.36\" fill=\"#ffffff\"/>\n</svg>\n";

double TwiceArea(const std::vector<Vec2>& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return twice;
}

// Whether `p` is inside the polygon (even-odd crossings of a ray to the right).
bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

TEST(SvgOutlineTest, AMaskPolygonIsReadAcrossItsViewBox) {
  const auto corners = ReadSvgPolygon(kMask);
  ASSERT_TRUE(corners);
  ASSERT_EQ(corners->size(), 8u);
  EXPECT_EQ((*corners)[0], (Vec2{0.5f, 0}));
  EXPECT_NEAR((*corners)[3].x, 0.59f, 1e-6f);
  EXPECT_NEAR((*corners)[3].y, 0.75f, 1e-6f);
  EXPECT_EQ((*corners)[6], (Vec2{0, 0.5f}));
  // A prolog, other quoting and spacing, a short colour and no size read the same.
  EXPECT_TRUE(ReadSvgPolygon(R"(<?xml version="1.0"?> <svg viewBox='0 0 10 10'><polygon fill='#fff' points='0 0, 10 0 5 9' /></svg>)"));
}

TEST(SvgOutlineTest, AnythingButOneOpaquePolygonHasNoOutline) {
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)";
  const std::string triangle = R"(points="0,0 10,0 5,9")";
  const std::string cases[] = {
      head + "<polygon " + triangle + R"( fill="#ffffff" stroke="#000000"/></svg>)",  // a stroke reaches beyond it
      head + "<polygon " + triangle + R"( fill="#ffffff" fill-opacity="0.5"/></svg>)",
      head + "<polygon " + triangle + R"x( fill="url(#g)"/></svg>)x",
      head + "<polygon " + triangle + R"x( transform="scale(2)"/></svg>)x",
      head + "<polygon " + triangle + "/><polygon " + triangle + "/></svg>",
      head + R"(<rect width="5" height="10" fill="#ffffff"/></svg>)",
      head + R"(<polygon points="0,0 10,0 5"/></svg>)",           // an odd count
      head + R"(<polygon points="0,0 10,0 5,x"/></svg>)",
      head + R"(<polygon points="0,0 10,0"/></svg>)",             // no area to fill
      head + "<polygon " + triangle + "/>",                       // never closed
      R"(<svg width="10" height="10"><polygon points="0,0 10,0 5,9"/></svg>)",  // no viewBox
      R"(<svg width="20" height="10" viewBox="0 0 10 10"><polygon points="0,0 10,0 5,9"/></svg>)",  // letterboxed
      R"(<!-- art --><svg viewBox="0 0 10 10"><polygon points="0,0 10,0 5,9"/></svg>)",
      "<svg viewBox=\"0 0 10 10\"><polygon points=\"0,0 10,0 5,9",
  };
  for (const std::string& source : cases) EXPECT_FALSE(ReadSvgPolygon(source)) << source;
}

TEST(SvgOutlineTest, ASimplePolygonIsCoveredByItsTrianglesExactlyInEitherWinding) {
  const std::vector<Vec2> zigzag = *ReadSvgPolygon(kMask);
  std::vector<Vec2> backwards(zigzag.rbegin(), zigzag.rend());
  std::vector<Vec2> repeated = zigzag;  // a corner twice, and the first again at the end
  repeated.insert(repeated.begin() + 3, repeated[3]);
  repeated.push_back(repeated.front());
  // A corner on a straight edge is covered as well.
  const std::vector<Vec2> square{{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& [polygon, count] : {std::pair{zigzag, zigzag.size() - 2}, {backwards, zigzag.size() - 2},
                                       {repeated, zigzag.size() - 2}, {square, size_t(3)}}) {
    const std::vector<Vec2> triangles = Triangulate(polygon);
    ASSERT_EQ(triangles.size(), 3 * count);
    double covered = 0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
      const std::vector<Vec2> one(triangles.begin() + std::ptrdiff_t(t), triangles.begin() + std::ptrdiff_t(t + 3));
      EXPECT_GT(TwiceArea(one), 0) << "each triangle turns one way";
      covered += TwiceArea(one);
      const Vec2 middle{(one[0].x + one[1].x + one[2].x) / 3, (one[0].y + one[1].y + one[2].y) / 3};
      EXPECT_TRUE(Inside(middle, polygon)) << "no triangle fills a notch of the zigzag";
    }
    EXPECT_NEAR(covered, std::abs(TwiceArea(polygon)), 1e-5);
  }
}

TEST(SvgOutlineTest, APolygonWhoseEdgesCrossHasNoTriangles) {
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).empty());  // a bow tie
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}, {0.5f, 0.5f}}).empty());  // touching itself
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 0}}).empty());
}
