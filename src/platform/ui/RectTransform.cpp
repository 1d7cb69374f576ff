/*
 * Turns anchors, offset, size and pivot into a local rectangle and a Transform position, and
 * answers screen queries from them. Place remembers both its inputs and the position it wrote,
 * which lets the next call skip unchanged work and recognise moves made by other code. The queries
 * pair the rect of the last layout with the Transform's present matrix.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

void RectTransform::Place(Rect parent) {
  Transform& t = *transform();
  // Somebody moved the transform since our last layout: that move is the new position.
  if (placed_) {
    const Vec2 now{t.localPosition.x, t.localPosition.y};
    // If the last layout wrote x 10 and a tween set 15, anchoredPosition.x grows by 5.
    if (!(now == written_)) anchoredPosition = anchoredPosition + (now - written_);
  }
  // Gathered after the read-back, so an outside move counts as a changed input and written_ is
  // brought up to date below.
  const Inputs from{parent, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot};
  if (placed_ && from == placedFrom_) return;
  placedFrom_ = from;
  const Vec2 origin{parent.x, parent.y}, size{parent.width, parent.height};
  const Vec2 lo = Lerp(origin, origin + size, anchorMin);
  const Vec2 hi = Lerp(origin, origin + size, anchorMax);
  // With a parent from 0 to 800, anchors 0 and 1 and sizeDelta -20, the width is 780; a centred
  // pivot then sits at 400.
  const Vec2 own = (hi - lo) + sizeDelta;
  const Vec2 at = Lerp(lo, hi, pivot) + anchoredPosition;
  // Starting at minus the pivot's share puts the pivot at the local origin.
  rect_ = {-pivot.x * own.x, -pivot.y * own.y, own.x, own.y};
  t.localPosition.x = at.x;
  t.localPosition.y = at.y;
  written_ = at;
  placed_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size, Vec2 parentSize) {
  const Vec2 stretch{(anchorMax.x - anchorMin.x) * parentSize.x, (anchorMax.y - anchorMin.y) * parentSize.y};
  // For a width of 300 with anchors spanning half of an 800 parent, sizeDelta becomes -100; rect()
  // follows at the next Place.
  sizeDelta = size - stretch;
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
  const Rect r = rect_;
  const Mat4 m = transform()->localToWorldMatrix();
  corners[0] = m.MultiplyPoint({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
  corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::ScreenRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenCentre() const {
  const Vec3 c = transform()->TransformPoint({rect_.x + rect_.width / 2, rect_.y + rect_.height / 2, 0});
  return {c.x, c.y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const Vec3 p = transform()->InverseTransformPoint({screen.x, screen.y, 0});
  return {p.x, p.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  // Testing in local units keeps the answer right for a rotated or scaled object; the edges count
  // as inside.
  const Vec2 p = ScreenToLocal(screen);
  const Rect r = rect_;
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void RectTransform::Reflect(ClassBuilder<RectTransform>& c) {
  c.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("pivot", &RectTransform::pivot);
}

}  // namespace platform
