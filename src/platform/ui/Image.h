#pragma once
// A picture filling its rect: a sprite (none draws a plain rectangle of the colour),
// drawn whole or filled part-way (progress bars, cool-down rings).
#include "platform/render/Sprite.h"
#include "platform/ui/FillGeometry.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 1 };

  Ref<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;  // fit the sprite's proportions inside the rect
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // see FillSettings
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1

  // Sizes the rect to the sprite's own size (at 100 pixels per unit, one pixel a unit).
  void SetNativeSize();
  // The screen size its picture is drawn at, as laid out and posed now, showing its sprite
  // or `showing` (one that code swaps in).
  Vec2 DrawnSize(const Sprite* showing = nullptr) const;

  static void Reflect(ClassBuilder<Image>& c);

 protected:
  void Emit(const UiPainter& painter, Vec2 offset, Color color) override;

 private:
  // The rect the picture fills (fitted to the sprite's proportions when asked).
  Rect PictureRect(const Sprite* showing) const;
};

}  // namespace platform
