/*
 * Draws the posed skeleton by turning each slot's attachment into a projected quad. Every slot
 * goes from attachment space through its bone to skeleton space, then through the object's
 * transform to the world. It uses the bones' `world` as it stands and does not update it.
 */
#include "platform/animation/SkeletonAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform {

void SkeletonAnimation::Reflect(ClassBuilder<SkeletonAnimation>& c) {
  c.Base<Drawable>().Field("pixelsPerUnit", &SkeletonAnimation::pixelsPerUnit);
  ReflectPlayer(c);
}

void SkeletonAnimation::Draw(const RenderView& view, DrawList& out) {
  const Skeleton* s = skeleton();
  if (!s || pixelsPerUnit <= 0) return;
  const float unit = 1 / pixelsPerUnit;
  // At 100 pixels per unit, 250 skeleton pixels become 2.5 units before the object's own transform
  // applies.
  const Mat4 object = transform()->localToWorldMatrix() * Affine2D{unit, 0, 0, unit, 0, 0}.ToMat4();
  const float fade = sharedMaterial() ? sharedMaterial()->alpha() : 1;
  for (size_t i = 0; i < s->slots().size(); ++i) {
    const Slot& slot = s->slots()[i];
    const RegionAttachment* a = s->GetAttachment(static_cast<int>(i));
    if (!a || !a->sprite) continue;
    const Affine2D placed = s->bones()[slot.data->bone].world * Affine2D::Local(a->x, a->y, a->rotation, 1, 1);
    ProjectedQuad quad;
    // The quad is centred on the attachment: a width of 40 spans -20 to 20.
    const Vec2 half{a->width / 2, a->height / 2};
    if (!ProjectQuad(view, object * placed.ToMat4(), Vec2{} - half, half, quad)) continue;
    // Comes after the projection because the image is chosen by the quad's size in pixels.
    SpriteImage image = a->sprite->ImageFor(quad.pixelWidth, quad.pixelHeight);
    if (!image.texture) continue;
    if (const auto& m = sharedMaterial()) image = m->Masked(image);
    Color tint = Tint(s->color, slot.color);
    tint.a *= fade;
    out.AddQuad(image, quad.corners, tint, KeyAt(quad.depth));
  }
}

}  // namespace platform
