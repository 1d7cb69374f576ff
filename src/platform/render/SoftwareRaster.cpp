#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// SDL keeps positions with one fractional bit, so its area is four times the float cross
// product. Half of int's range leaves room for its rounding of both factors.
constexpr double kFixedPointAreaScale = 4;
constexpr double kLimit = double(1 << 30);
// Each cut quarters the area; eight levels take any screen-sized triangle under the limit.
constexpr int kMaxCuts = 8;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

struct Cutter {
  int textureWidth, textureHeight;
  SDL_FPoint scale;
  std::vector<SDL_Vertex>& vertices;
  std::vector<int>& indices;

  void Add(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int cutsLeft) {
    if (cutsLeft == 0 || !OverflowsSoftwareRaster(a, b, c, textureWidth, textureHeight, scale)) {
      const int base = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(), {a, b, c});
      indices.insert(indices.end(), {base, base + 1, base + 2});
      return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Add(a, ab, ca, cutsLeft - 1);
    Add(ab, b, bc, cutsLeft - 1);
    Add(ca, bc, c, cutsLeft - 1);
    Add(ab, bc, ca, cutsLeft - 1);
  }
};

// Two triangles that SDL's software renderer recognises as an upright rectangle and copies
// instead of rasterising: two shared corners, all corners on the box's edges, one colour.
bool SdlCopiesAsRectangle(std::span<const SDL_Vertex> vertices, std::span<const int> pair) {
  int shared = 0;
  for (int i = 0; i < 3; ++i) shared += static_cast<int>(std::count(pair.begin() + 3, pair.end(), pair[i]));
  if (shared != 2) return false;
  const SDL_Vertex& any = vertices[pair[0]];
  float x0 = any.position.x, x1 = x0, y0 = any.position.y, y1 = y0;
  for (int k : pair) {
    x0 = std::min(x0, vertices[k].position.x), x1 = std::max(x1, vertices[k].position.x);
    y0 = std::min(y0, vertices[k].position.y), y1 = std::max(y1, vertices[k].position.y);
  }
  return x0 < x1 && y0 < y1 && std::all_of(pair.begin(), pair.end(), [&](int k) {
           const SDL_Vertex& v = vertices[k];
           const auto inUnit = [](float t) { return t >= 0 && t <= 1; };
           return (v.position.x == x0 || v.position.x == x1) && (v.position.y == y0 || v.position.y == y1) &&
                  v.color.r == any.color.r && v.color.g == any.color.g && v.color.b == any.color.b &&
                  v.color.a == any.color.a && inUnit(v.tex_coord.x) && inUnit(v.tex_coord.y);
         });
}

// A rectangle cut into a grid of smaller upright rectangles: each piece may still be copied
// as a rectangle, and one that is rasterised instead stays inside the limit. SDL does not
// say which rectangles it copies, so a big one is never trusted to be copied whole.
struct RectangleCutter {
  int textureWidth, textureHeight;
  SDL_FPoint scale;
  std::vector<SDL_Vertex>& vertices;
  std::vector<int>& indices;

  // Corners in order top-left, top-right, bottom-right, bottom-left.
  void Add(const SDL_Vertex (&c)[4], int cutsLeft) {
    const bool overflows = OverflowsSoftwareRaster(c[0], c[1], c[2], textureWidth, textureHeight, scale) ||
                           OverflowsSoftwareRaster(c[0], c[2], c[3], textureWidth, textureHeight, scale);
    if (cutsLeft == 0 || !overflows) {
      const int base = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(), std::begin(c), std::end(c));
      for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
      return;
    }
    // Cut on whole pixels, so the pieces meet exactly and no hairline shows between them;
    // texture coordinates follow the position, as they do across the rectangle.
    const float x0 = c[0].position.x, x1 = c[1].position.x, y0 = c[0].position.y, y1 = c[3].position.y;
    auto cut = [](float a, float b) {
      const float whole = std::round((a + b) / 2);
      return whole > std::min(a, b) && whole < std::max(a, b) ? whole : (a + b) / 2;
    };
    const float xm = cut(x0, x1), ym = cut(y0, y1);
    auto at = [&](float x, float y) {
      const float u = (x - x0) / (x1 - x0), v = (y - y0) / (y1 - y0);
      const SDL_FPoint& t0 = c[0].tex_coord;
      return SDL_Vertex{{x, y}, c[0].color,
                        {t0.x + u * (c[1].tex_coord.x - t0.x) + v * (c[3].tex_coord.x - t0.x),
                         t0.y + u * (c[1].tex_coord.y - t0.y) + v * (c[3].tex_coord.y - t0.y)}};
    };
    const SDL_Vertex top = at(xm, y0), right = at(x1, ym), bottom = at(xm, y1), left = at(x0, ym), centre = at(xm, ym);
    Add({c[0], top, centre, left}, cutsLeft - 1);
    Add({top, c[1], right, centre}, cutsLeft - 1);
    Add({centre, right, c[2], bottom}, cutsLeft - 1);
    Add({left, centre, bottom, c[3]}, cutsLeft - 1);
  }
};

// The pair's four corners, top-left first and clockwise on screen.
void RectangleCorners(std::span<const SDL_Vertex> vertices, std::span<const int> pair, SDL_Vertex (&out)[4]) {
  float x0 = vertices[pair[0]].position.x, y0 = vertices[pair[0]].position.y;
  for (int k : pair) x0 = std::min(x0, vertices[k].position.x), y0 = std::min(y0, vertices[k].position.y);
  for (int k : pair) {
    const SDL_Vertex& v = vertices[k];
    const bool left = v.position.x == x0, top = v.position.y == y0;
    out[top ? (left ? 0 : 1) : (left ? 3 : 2)] = v;
  }
}

}  // namespace

bool OverflowsSoftwareRaster(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
                             int textureHeight, SDL_FPoint scale) {
  const double cross = (double(b.position.x) - a.position.x) * (double(c.position.y) - a.position.y) -
                       (double(b.position.y) - a.position.y) * (double(c.position.x) - a.position.x);
  const double area = std::abs(cross) * scale.x * scale.y * kFixedPointAreaScale;
  // Any corner may end up as the one SDL multiplies; take the farthest texel.
  double texel = 1;
  for (const SDL_Vertex* v : {&a, &b, &c})
    texel = std::max({texel, std::abs(double(v->tex_coord.x)) * textureWidth + 1,
                      std::abs(double(v->tex_coord.y)) * textureHeight + 1});
  return area * texel >= kLimit;
}

bool CutForSoftwareRaster(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int textureWidth,
                          int textureHeight, SDL_FPoint scale, std::vector<SDL_Vertex>& outVertices,
                          std::vector<int>& outIndices) {
  auto overflows = [&](size_t t) {
    return OverflowsSoftwareRaster(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]],
                                   textureWidth, textureHeight, scale);
  };
  // Pairs SDL copies as rectangles never reach the rasteriser; walk the triangles the way
  // SDL pairs them so those stay whole.
  auto copied = [&](size_t t) { return t + 5 < indices.size() && SdlCopiesAsRectangle(vertices, indices.subspan(t, 6)); };
  size_t first = 0;
  for (; first + 2 < indices.size(); first += 3) {
    if (overflows(first) || (copied(first) && overflows(first + 3))) break;
    if (copied(first)) first += 3;
  }
  if (first + 2 >= indices.size()) return false;

  outVertices.assign(vertices.begin(), vertices.end());
  outIndices.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(first));
  Cutter cutter{textureWidth, textureHeight, scale, outVertices, outIndices};
  RectangleCutter rectangles{textureWidth, textureHeight, scale, outVertices, outIndices};
  for (size_t t = first; t + 2 < indices.size();) {
    const size_t count = copied(t) ? 6 : 3;
    if (count == 6 && (overflows(t) || overflows(t + 3))) {
      SDL_Vertex corners[4];
      RectangleCorners(vertices, indices.subspan(t, 6), corners);
      rectangles.Add(corners, kMaxCuts);
    } else if (count == 3 && overflows(t))
      cutter.Add(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]], kMaxCuts);
    else
      outIndices.insert(outIndices.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                        indices.begin() + static_cast<std::ptrdiff_t>(t + count));
    t += count;
  }
  return true;
}

}  // namespace platform
