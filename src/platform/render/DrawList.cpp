/*
 * Collects triangles in three stores: vertices, indices that point into them, and items that each
 * name a run of indices. The quad methods all end in AddTriangles, which shifts the caller's
 * indices to where its vertices land. Sorting moves only the items, so their runs stay valid.
 * SameItem, Bounds and PaintsOver read the runs back to compare items, box them and tell whether
 * one hides an area.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_Color ToSdlColor(Color c) {
  // Clamping comes first so that out-of-range colours do not wrap in the byte: 0.5 becomes 128 and
  // 1.2 becomes 255.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawList::AddTriangles(std::shared_ptr<Texture> texture, SortKey key, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices, std::optional<ClipRect> clip) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // The item records where its indices start, so it is made before they are appended.
  DrawItem item{std::move(texture), key, clip, static_cast<uint32_t>(indices_.size()),
                static_cast<uint32_t>(indices.size())};
  for (int i : indices) indices_.push_back(base + i);
  items_.push_back(std::move(item));
}

void SnapUpright(Vec2 (&c)[4]) {
  constexpr float kSlack = 1e-3f;
  // Top and bottom must be level and the sides upright; a quad turned by a quarter fails this and
  // keeps its fractions. Edges at 10.4 and 74.39 become 10 and 74, a width of 64.
  if (std::abs(c[0].y - c[1].y) < kSlack && std::abs(c[2].y - c[3].y) < kSlack && std::abs(c[0].x - c[3].x) < kSlack &&
      std::abs(c[1].x - c[2].x) < kSlack)
    for (Vec2& corner : c) corner = {std::round(corner.x), std::round(corner.y)};
}

namespace {
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

void QuadVertices(Vec2 (&corners)[4], const Rect& uv, SDL_Color c, SDL_Vertex* v) {  // four of them
  SnapUpright(corners);
  v[0] = {{corners[0].x, corners[0].y}, c, {uv.x, uv.y}};
  v[1] = {{corners[1].x, corners[1].y}, c, {uv.x + uv.width, uv.y}};
  v[2] = {{corners[2].x, corners[2].y}, c, {uv.x + uv.width, uv.y + uv.height}};
  v[3] = {{corners[3].x, corners[3].y}, c, {uv.x, uv.y + uv.height}};
}
}  // namespace

void DrawList::AddQuad(const SpriteImage& image, const Vec2 (&corners)[4], Color color, SortKey key,
                       std::optional<ClipRect> clip) {
  const SDL_Color c = ToSdlColor(color);
  if (c.a == 0) return;  // nothing to see; saves the rasteriser a pass
  Vec2 snapped[4] = {corners[0], corners[1], corners[2], corners[3]};
  SDL_Vertex v[4];
  QuadVertices(snapped, image.uv, c, v);
  AddTriangles(image.texture, key, v, kQuad, clip);
}

void DrawList::AddQuads(std::shared_ptr<Texture> texture, std::span<const Quad> quads, Color color, SortKey key,
                        std::optional<ClipRect> clip) {
  const SDL_Color c = ToSdlColor(color);
  // Alpha is tested after rounding to a byte, so anything under about 0.0019 adds no item.
  if (c.a == 0 || quads.empty()) return;
  std::vector<SDL_Vertex> vertices(quads.size() * 4);
  std::vector<int> indices;
  indices.reserve(quads.size() * 6);
  for (size_t q = 0; q < quads.size(); ++q) {
    Quad quad = quads[q];
    // Each quad has four vertices from q * 4: quad 2 fills 8 to 11 and is indexed 8, 9, 10, 8, 10,
    // 11.
    QuadVertices(quad.corners, quad.uv, c, &vertices[q * 4]);
    for (int i : kQuad) indices.push_back(static_cast<int>(q * 4) + i);
  }
  AddTriangles(std::move(texture), key, vertices, indices, clip);
}

void DrawList::AddQuad(const SpriteImage& image, Rect r, Color color, SortKey key, std::optional<ClipRect> clip) {
  const Vec2 corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  AddQuad(image, corners, color, key, clip);
}

void DrawList::AddSolidQuad(Rect rect, Color color, SortKey key, std::optional<ClipRect> clip) {
  AddQuad(SpriteImage{}, rect, color, key, clip);
}

void DrawList::Append(const DrawList& other) {
  // Both offsets are read before anything is appended: indices move by the old vertex count, and
  // each item's start by the old index count.
  const int base = static_cast<int>(vertices_.size());
  const auto firstIndex = static_cast<uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (int i : other.indices_) indices_.push_back(base + i);
  for (DrawItem item : other.items_) {
    item.firstIndex += firstIndex;
    items_.push_back(std::move(item));
  }
}

void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.key.DrawsBefore(b.key); });
}

namespace {
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}
}  // namespace

ClipRect Union(const ClipRect& a, const ClipRect& b) {
  // An empty rectangle still has a position, which must not stretch the result towards it.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
  // No value means no clip, so the other one decides; two without a value give none.
  if (!a) return b;
  if (!b) return a;
  const int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
  const int x1 = std::min(a->x + a->width, b->x + b->width), y1 = std::min(a->y + a->height, b->y + b->height);
  // Rectangles that do not meet give a size of 0, not an absent value, which would mean unclipped:
  // spans 0 to 10 and 20 to 30 give width 0.
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool DrawList::SameItem(size_t i, const DrawList& other, size_t j) const {
  const DrawItem& a = items_[i];
  const DrawItem& b = other.items_[j];
  if (a.texture != b.texture || a.clip != b.clip || a.indexCount != b.indexCount) return false;
  // Vertices are compared through the indices, since the same triangles can sit at different
  // offsets in the two lists. The sort key is not compared.
  for (uint32_t k = 0; k < a.indexCount; ++k)
    if (!SameVertex(vertices_[indices_[a.firstIndex + k]], other.vertices_[other.indices_[b.firstIndex + k]]))
      return false;
  return true;
}

ClipRect DrawList::Bounds(size_t i) const {
  const DrawItem& item = items_[i];
  if (item.indexCount == 0) return {};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (uint32_t k = 0; k < item.indexCount; ++k) {
    const SDL_FPoint& p = vertices_[indices_[item.firstIndex + k]].position;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Far off-screen corners must not overflow the integer rectangle.
  auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
  // Edges at 10.4 and 20.2 give left 9 and right 22, so a width of 13.
  const int left = whole(std::floor(x0)) - 1, top = whole(std::floor(y0)) - 1;
  const ClipRect box{left, top, whole(std::ceil(x1)) + 1 - left, whole(std::ceil(y1)) + 1 - top};
  return *Intersect(box, item.clip);
}

bool DrawList::PaintsOver(size_t i, const ClipRect& area) const {
  const DrawItem& item = items_[i];
  if (item.texture && !item.texture->opaque()) return false;
  // The clip must contain the whole area, which is so when cutting the area by it changes nothing.
  if (item.clip && *Intersect(item.clip, area) != area) return false;
  const int* index = indices_.data() + item.firstIndex;
  if (!IsOneQuad({index, item.indexCount})) return false;
  const SDL_Vertex* corner[4] = {&vertices_[index[0]], &vertices_[index[1]], &vertices_[index[2]],
                                 &vertices_[index[5]]};
  for (const SDL_Vertex* v : corner)
    if (v->color.a != 255) return false;
  // Each edge turns the same way, and every corner of the area lies on its inner side (or
  // on it: the pixels' centres are half a pixel inside).
  const auto cross = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint p) {
    return double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
  };
  const SDL_FPoint inner[4] = {{float(area.x), float(area.y)},
                               {float(area.x + area.width), float(area.y)},
                               {float(area.x + area.width), float(area.y + area.height)},
                               {float(area.x), float(area.y + area.height)}};
  // The sign tells the winding. Multiplying the later products by it lets mirrored quads pass the
  // same tests; zero means the first three corners lie on a line.
  const double turn = cross(corner[0]->position, corner[1]->position, corner[2]->position);
  if (turn == 0) return false;
  for (int e = 0; e < 4; ++e) {
    const SDL_FPoint a = corner[e]->position, b = corner[(e + 1) % 4]->position;
    // Both other corners must lie strictly inside each edge, which rules out dented, crossed and
    // flattened quads.
    if (cross(a, b, corner[(e + 2) % 4]->position) * turn <= 0 || cross(a, b, corner[(e + 3) % 4]->position) * turn <= 0)
      return false;
    // Zero is allowed here, so a quad exactly as large as the area covers it.
    for (const SDL_FPoint p : inner)
      if (cross(a, b, p) * turn < 0) return false;
  }
  return true;
}

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
