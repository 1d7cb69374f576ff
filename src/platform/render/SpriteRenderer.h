#pragma once
// Draws a sprite at its object's transform: tinted by `color` (alpha included), mirrored
// by flipX / flipY around the pivot, with the material's alpha mask and fade.
#include "platform/render/Drawable.h"

namespace platform {

class SpriteRenderer : public Drawable {
 public:
  Ref<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;

  // The sprite's rectangle in world units (zero when there is no sprite).
  Vec2 size() const;
  void Draw(const RenderView& view, DrawList& out) override;
  static void Reflect(ClassBuilder<SpriteRenderer>& c);
};

}  // namespace platform
