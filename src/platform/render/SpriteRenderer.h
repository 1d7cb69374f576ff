#pragma once
// Draws a sprite at its object's transform: tinted by `color` (alpha included), mirrored
// by flipX / flipY around the pivot, with the material's alpha mask and fade.
#include "platform/render/Drawable.h"

namespace platform {

// An axis-aligned box in world units.
struct Bounds {
  Vec3 min, max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

class SpriteRenderer : public Drawable {
 public:
  Ref<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;

  // The sprite's own rectangle in units, before its object's scale (zero when there is no sprite).
  Vec2 size() const;
  // Where the sprite lies in the world: its quad through the object's position, rotation
  // and scale (parents included). Empty at the object's position when there is no sprite.
  Bounds bounds() const;
  void Draw(const RenderView& view, DrawList& out) override;
  static void Reflect(ClassBuilder<SpriteRenderer>& c);
};

}  // namespace platform
