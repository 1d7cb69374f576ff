/*
 * Paints a graphic as coloured triangles. Paint combines colour, tint and group alpha, then calls
 * the subclass's Emit four times for each active outline and once for the graphic itself, so the
 * graphic lands on top. UiPainter::Triangles takes points in screen pixels, converts them with
 * ToTarget and adds them to the draw list under the painter's key and clip.
 */
#include "platform/ui/Graphic.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::optional<ClipRect> UiPainter::TargetClip(const std::optional<Rect>& s) const {
  if (!s) return std::nullopt;
  const Vec2 topLeft = ToTarget({s->x, s->y + s->height, 0});
  const Vec2 bottomRight = ToTarget({s->x + s->width, s->y, 0});
  // Rounds the two edges, not the width, so neighbouring clips meet on the same pixel: at scale 1,
  // edges 0.4 and 1.6 become 0 and 2.
  const int x0 = int(std::lround(topLeft.x)), y0 = int(std::lround(topLeft.y));
  return ClipRect{x0, y0, int(std::lround(bottomRight.x)) - x0, int(std::lround(bottomRight.y)) - y0};
}

void UiPainter::Triangles(const std::shared_ptr<Texture>& texture, std::span<const Vec3> screen,
                          std::span<const Vec2> uv, Color color, std::span<const int> indices) const {
  const SDL_Color c = ToSdlColor(color);
  if (c.a == 0 || screen.empty()) return;
  std::vector<SDL_Vertex> vertices(screen.size());
  for (size_t i = 0; i < screen.size(); ++i) {
    const Vec2 p = ToTarget(screen[i]);
    vertices[i] = {{p.x, p.y}, c, {uv[i].x, uv[i].y}};
  }
  out.AddTriangles(texture, key, vertices, indices, clip);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Paint(const UiPainter& painter, float alpha) {
  Color c = color * tint;
  c.a *= alpha;
  if (c.a <= 0) return;
  for (const Outline* outline : gameObject()->GetComponents<Outline>()) {
    if (!outline->isActiveAndEnabled()) continue;
    Color ink = outline->effectColor;
    // The outline fades with its graphic: ink alpha 0.5 under a graphic at 0.4 gives 0.2.
    ink.a *= c.a;
    const Vec2 d = outline->effectDistance;
    for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
      Emit(painter, offset, ink);
  }
  Emit(painter, {}, c);
}

void Graphic::Reflect(ClassBuilder<Graphic>& c) {
  c.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace platform
