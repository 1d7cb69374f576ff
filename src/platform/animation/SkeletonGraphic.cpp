/*
 * Draws each visible slot of the player's skeleton as one textured quad, in slot order, so later
 * slots cover earlier ones. Bone poses are only read here; they are advanced elsewhere.
 */
#include "platform/animation/SkeletonGraphic.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform {

void SkeletonGraphic::Reflect(ClassBuilder<SkeletonGraphic>& c) {
  c.Base<Graphic>();
  ReflectPlayer(c);
}

void SkeletonGraphic::Emit(const UiPainter& painter, Vec2 offset, Color color) {
  const Skeleton* s = skeleton();
  if (!s) return;
  const Mat4 object = transform()->localToWorldMatrix();
  static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  for (size_t i = 0; i < s->slots().size(); ++i) {
    const Slot& slot = s->slots()[i];
    const RegionAttachment* a = s->GetAttachment(static_cast<int>(i));
    if (!a || !a->sprite) continue;
    // Attachment space goes to bone space first, then `object` carries the result on from skeleton
    // space.
    const Affine2D placed = s->bones()[slot.data->bone].world * Affine2D::Local(a->x, a->y, a->rotation, 1, 1);
    const Mat4 m = object * placed.ToMat4();
    const float w = a->width / 2, h = a->height / 2;
    // Bottom-left, bottom-right, top-right, top-left.
    const Vec3 screen[4] = {m.MultiplyPoint({-w + offset.x, -h + offset.y, 0}), m.MultiplyPoint({w + offset.x, -h + offset.y, 0}),
                            m.MultiplyPoint({w + offset.x, h + offset.y, 0}), m.MultiplyPoint({-w + offset.x, h + offset.y, 0})};
    // Measured after all transforms, so the sprite can supply a picture fit for the size really
    // drawn.
    const float drawnWidth = (screen[1] - screen[0]).Length() * painter.scaleX;
    const float drawnHeight = (screen[3] - screen[0]).Length() * painter.scaleY;
    const SpriteImage picture = a->sprite->ImageFor(drawnWidth, drawnHeight);
    if (!picture.texture) continue;
    const Rect& uv = picture.uv;  // v runs down
    // The bottom corners take uv.y + uv.height, because v runs down while the skeleton's y runs
    // up.
    const Vec2 uvs[4] = {{uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    painter.Triangles(picture.texture, screen, uvs, Tint(Tint(color, s->color), slot.color), kQuad);
  }
}

}  // namespace platform
