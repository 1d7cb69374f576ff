/*
 * Scans a picture's alpha once into per-row extents, then maps those extents onto a quad to get
 * the screen boxes worth drawing. The scan needs the CPU pixels; the mapping needs only the saved
 * rows, the picture's size and three corners. Margins are rounded outwards throughout, so a box
 * may hold clear pixels but should not cut off visible ones. An empty row list means banding is
 * not worthwhile or not possible, and the mapping then refuses the quad.
 */
#include "platform/render/ShownRows.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Quads shorter than a band are drawn in one; taller ones in at most kMostBands, to keep the
// calls few.
constexpr int kBandPixels = 64;
constexpr int kMostBands = 16;

// Clamped first because converting a float outside int's range is undefined; 1e8 also leaves room
// for the margins added later.
int Floor(float f) { return static_cast<int>(std::floor(std::clamp(f, -1e8f, 1e8f))); }
int Ceil(float f) { return static_cast<int>(std::ceil(std::clamp(f, -1e8f, 1e8f))); }

}  // namespace

std::vector<RowReach> ShownRows(const Texture& texture) {
  if (texture.opaque() || !texture.holdsPixels()) return {};
  const std::vector<Rgba>& px = texture.pixels();
  const int w = texture.width(), h = texture.height();
  std::vector<RowReach> rows(size_t(std::max(h, 0)));
  int top = h, bottom = -1, left = w, right = -1;
  long long shown = 0;
  for (int y = 0; y < h; ++y) {
    const Rgba* row = px.data() + size_t(y) * w;
    RowReach& r = rows[size_t(y)];
    r = {w, -1, 0, w - 1};
    for (int x = 0; x < w; ++x)
      if (row[x].a != 0) r.right = x, r.left = std::min(r.left, x);
    if (r.left > r.right) continue;
    top = std::min(top, y), bottom = y, left = std::min(left, r.left), right = std::max(right, r.right);
    // The widest clear run between the row's ends.
    r.gapLeft = 1, r.gapRight = 0;
    // Both ends of the row are visible, so the inner scan stops by `right` at the latest. With
    // visible columns 1, 2, 6 and 8 the clear runs are 3..5 and 7..7, and 3..5 is kept.
    for (int x = r.left; x <= r.right;) {
      if (row[x].a != 0) {
        ++x;
        continue;
      }
      int end = x;
      while (row[end + 1].a == 0) ++end;
      if (end - x > r.gapRight - r.gapLeft) r.gapLeft = x, r.gapRight = end;
      x = end + 1;
    }
    shown += r.right + 1 - r.left - std::max(0, r.gapRight + 1 - r.gapLeft);
  }
  // Gives up on a wholly clear picture, or when the runs fill over four fifths of their box: in a
  // 10 x 10 box, 81 shown pixels return nothing and 80 return the rows.
  if (right < left || shown * 5 > 4LL * (right + 1 - left) * (bottom + 1 - top)) return {};
  return rows;
}

namespace {

// The box round the pixels that are not clear, a texel to spare each side (all of an opaque
// picture; nothing of a clear one).
Rect VisibleUv(const Texture& texture) {
  if (texture.opaque() || !texture.holdsPixels()) return {0, 0, 1, 1};
  const std::vector<Rgba>& px = texture.pixels();
  const int w = texture.width(), h = texture.height();
  const auto clearRow = [&](int y) {
    return std::all_of(px.begin() + ptrdiff_t(y) * w, px.begin() + ptrdiff_t(y + 1) * w, [](Rgba p) { return p.a == 0; });
  };
  int top = 0, bottom = h - 1;
  while (top < h && clearRow(top)) ++top;
  if (top == h) return {};
  while (clearRow(bottom)) --bottom;
  const auto clearColumn = [&](int x) {
    for (int y = top; y <= bottom; ++y)
      if (px[size_t(y) * w + x].a != 0) return false;
    return true;
  };
  // No bounds checks needed: rows `top` and `bottom` each hold a visible pixel, so both column
  // scans must stop.
  int left = 0, right = w - 1;
  while (clearColumn(left)) ++left;
  while (clearColumn(right)) --right;
  left = std::max(0, left - 1), top = std::max(0, top - 1);
  right = std::min(w - 1, right + 1), bottom = std::min(h - 1, bottom + 1);
  return {float(left) / float(w), float(top) / float(h), float(right + 1 - left) / float(w),
          float(bottom + 1 - top) / float(h)};
}

}  // namespace

// Without CPU pixels, or for an opaque picture, this gives the full uv box and no rows.
ShownPart ReadShownPart(const Texture& texture) { return {VisibleUv(texture), ShownRows(texture)}; }

bool ShownBoxes(const std::vector<RowReach>& rows, int width, int height, const SDL_Vertex& a, const SDL_Vertex& b,
                const SDL_Vertex& d, const ClipRect& within, std::vector<ClipRect>& boxes) {
  // The exact comparisons also keep the divisors below from being zero. Mirrored quads pass, since
  // only equality is tested.
  if (a.position.y != b.position.y || a.position.x != d.position.x || a.position.x == b.position.x ||
      a.position.y == d.position.y || a.tex_coord.y != b.tex_coord.y || a.tex_coord.x != d.tex_coord.x ||
      a.tex_coord.x == b.tex_coord.x || a.tex_coord.y == d.tex_coord.y || int(rows.size()) != height)
    return false;
  // Screen x of texel column u, and texel row of screen y (both continuous).
  const auto screenX = [&](float u) {
    return a.position.x + (u / float(width) - a.tex_coord.x) / (b.tex_coord.x - a.tex_coord.x) * (b.position.x - a.position.x);
  };
  const auto texelY = [&](float y) {
    return (a.tex_coord.y + (y - a.position.y) / (d.position.y - a.position.y) * (d.tex_coord.y - a.tex_coord.y)) *
           float(height);
  };
  const int top = std::max(within.y, Floor(std::min(a.position.y, d.position.y)) - 1);
  const int bottom = std::min(within.y + within.height, Ceil(std::max(a.position.y, d.position.y)) + 1);
  // True with no boxes: nothing of the quad lies inside `within`, so there is nothing to draw.
  if (bottom <= top) return true;
  // A height of 200 gives 3 bands, 40 gives 1, and 2000 gives 31, capped to 16.
  const int bands = std::clamp((bottom - top) / kBandPixels, 1, kMostBands);
  // Screen pixels whose sample may reach texel columns c0..c1: a smooth sample reaches half
  // a texel either side of a pixel's centre, and a pixel is kept to spare each side.
  const auto columns = [&](int c0, int c1) {
    // Returns a half-open range. For a 64-texel picture drawn 1:1 from x = 0, columns 10..19 map
    // to 9 and 21, then widen to 8..22.
    const float x0 = screenX(float(c0 - 1)), x1 = screenX(float(c1 + 2));
    return std::pair{Floor(std::min(x0, x1)) - 1, Ceil(std::max(x0, x1)) + 1};
  };
  for (int k = 0; k < bands; ++k) {
    // Each band ends where the next begins, so rounding leaves neither holes nor overlaps: 200
    // pixels from 0 split at 66 and 133.
    const int y0 = top + (bottom - top) * k / bands, y1 = top + (bottom - top) * (k + 1) / bands;
    const float v0 = texelY(float(y0)), v1 = texelY(float(y1));
    const int lo = std::clamp(Floor(std::min(v0, v1)) - 1, 0, height - 1);
    const int hi = std::clamp(Ceil(std::max(v0, v1)) + 1, 0, height - 1);
    // Starts as a clear row, the neutral value for merging: extents grow to their union while gaps
    // shrink to their intersection. Gaps 3..8 and 5..10 leave 5..8, clear in both rows. A row
    // without a gap holds 1..0, which forces the merged gap empty.
    RowReach reach{width, -1, 0, width - 1};
    for (int y = lo; y <= hi; ++y) {
      const RowReach& r = rows[size_t(y)];
      if (r.left > r.right) continue;
      reach.left = std::min(reach.left, r.left), reach.right = std::max(reach.right, r.right);
      reach.gapLeft = std::max(reach.gapLeft, r.gapLeft), reach.gapRight = std::min(reach.gapRight, r.gapRight);
    }
    if (reach.left > reach.right) continue;
    std::pair<int, int> runs[2] = {columns(reach.left, reach.right), {0, 0}};
    int count = 1;
    if (reach.gapLeft > reach.left && reach.gapRight < reach.right && reach.gapLeft <= reach.gapRight) {
      runs[0] = columns(reach.left, reach.gapLeft - 1), runs[1] = columns(reach.gapRight + 1, reach.right);
      if (runs[1].first < runs[0].first) std::swap(runs[0], runs[1]);  // a mirrored quad
      // The margins can make the two runs touch or overlap across a narrow gap; merging them keeps
      // the boxes disjoint, so no pixel is blended twice.
      if (runs[1].first <= runs[0].second) runs[0].second = std::max(runs[0].second, runs[1].second), count = 1;
      else count = 2;
    }
    for (int r = 0; r < count; ++r) {
      const ClipRect box = *Intersect(ClipRect{runs[r].first, y0, runs[r].second - runs[r].first, y1 - y0}, within);
      if (!IsEmpty(box)) boxes.push_back(box);
    }
  }
  return true;
}

}  // namespace platform
