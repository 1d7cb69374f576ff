#pragma once
// What one frame draws: items of textured triangles in target pixels (origin top-left),
// each with a sort key and an optional clip rectangle. Scene renderers and UI controls add
// items; Sort() puts them in drawing order; a RenderDevice draws them.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

// Back to front: sorting layer, then order in layer, then farther (greater depth) first.
// Items with equal keys keep the order they were added in.
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0;
  bool DrawsBefore(const SortKey& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    return depth > o.depth;
  }
};

// Pixels of the target, origin top-left.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const ClipRect&) const = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
ClipRect Union(const ClipRect& a, const ClipRect& b);
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b);
inline bool IsEmpty(const ClipRect& r) { return r.width <= 0 || r.height <= 0; }

// A colour as vertices carry it.
SDL_Color ToSdlColor(Color c);

// Upright quads land on whole pixels: edges stay crisp, and SDL's software renderer can draw
// them as plain copies instead of a stretch by a hair (63.99 px truncates to 63). Corners in
// order top-left, top-right, bottom-right, bottom-left.
void SnapUpright(Vec2 (&corners)[4]);

// Whether these indices are one quad as AddQuad adds it: the triangles of corners 0 1 2 and
// 0 2 3, at run[0], run[1], run[2] and run[5].
inline bool IsOneQuad(std::span<const int> run) {
  return run.size() == 6 && run[3] == run[0] && run[4] == run[2];
}

struct DrawItem {
  std::shared_ptr<Texture> texture;  // nullptr: solid colour
  SortKey key;
  std::optional<ClipRect> clip;
  uint32_t firstIndex = 0, indexCount = 0;  // into DrawList::indices()
};

class DrawList {
 public:
  // Triangles over `vertices` (positions in target pixels, uv 0..1) by `indices` into them.
  void AddTriangles(std::shared_ptr<Texture> texture, SortKey key, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices, std::optional<ClipRect> clip = std::nullopt);
  // A quad of four corners in order top-left, top-right, bottom-right, bottom-left, showing
  // the picture's uv rectangle tinted by `color`.
  void AddQuad(const SpriteImage& image, const Vec2 (&corners)[4], Color color, SortKey key,
               std::optional<ClipRect> clip = std::nullopt);
  // Quads of one picture in one item (the glyphs of a text), each as AddQuad would add it.
  struct Quad {
    Vec2 corners[4];
    Rect uv;
  };
  void AddQuads(std::shared_ptr<Texture> texture, std::span<const Quad> quads, Color color, SortKey key,
                std::optional<ClipRect> clip = std::nullopt);
  // An axis-aligned quad: `rect` in target pixels from the top-left.
  void AddQuad(const SpriteImage& image, Rect rect, Color color, SortKey key,
               std::optional<ClipRect> clip = std::nullopt);
  void AddSolidQuad(Rect rect, Color color, SortKey key, std::optional<ClipRect> clip = std::nullopt);

  // Adds `other`'s items after these, in their order (a frame's passes gathered in one).
  void Append(const DrawList& other);
  // Stable sort of the items into drawing order.
  void Sort();
  void Clear();
  bool empty() const { return items_.empty(); }
  // Whether item `i` draws exactly what `other`'s item `j` draws: the same picture, clip and
  // triangles give the same pixels.
  bool SameItem(size_t i, const DrawList& other, size_t j) const;
  // The whole pixels item `i` can touch, inside its clip: its triangles' box rounded out,
  // with a pixel to spare for edge rules and filtering.
  ClipRect Bounds(size_t i) const;
  // Whether item `i` paints every pixel of `area` whatever was under it: one convex quad
  // holding the area, inside its clip, of an opaque picture (or a solid colour) drawn with
  // full alpha.
  bool PaintsOver(size_t i, const ClipRect& area) const;

  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<DrawItem> items_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
