#include "platform/animation/UiPictures.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// How much larger than now each object's clips ever scale it, by object.
using Growth = std::unordered_map<const Transform*, float>;

void AddGrowth(const Animator& animator, Growth& growth) {
  if (animator.controller.empty()) return;
  const auto controller = AnimatorController::Load(animator.controller);
  if (!controller) return;
  for (const AnimatorLayer& layer : controller->layers)
    for (const AnimatorState& state : layer.states) {
      if (!state.clip) continue;
      for (const AnimationCurve& curve : state.clip->curves) {
        const bool x = curve.property == "scale.x", y = curve.property == "scale.y";
        if (!x && !y) continue;
        const Transform* node = curve.path.empty() ? animator.transform() : animator.transform()->Find(curve.path);
        if (!node) continue;
        const float now = std::abs(x ? node->localScale.x : node->localScale.y);
        if (now <= 0) continue;
        float& grows = growth.try_emplace(node, 1.0f).first->second;
        for (const Keyframe& key : curve.keys) grows = std::max(grows, std::abs(key.value) / now);
      }
    }
}

// How much larger than 1 any animation scales each bone, its parents' scales included
// (bones come after their parents). Turns mix the axes, so each counts its larger.
std::vector<float> BoneGrowth(const SkeletonData& data) {
  std::vector<float> grows(data.bones.size());
  for (size_t i = 0; i < data.bones.size(); ++i)
    grows[i] = std::max(std::abs(data.bones[i].scaleX), std::abs(data.bones[i].scaleY));
  for (const SkeletonAnimationData& animation : data.animations)
    for (const BoneTimeline& timeline : animation.bones) {
      const BoneData& bone = data.bones[size_t(timeline.bone)];
      for (const auto& key : timeline.scale)
        grows[size_t(timeline.bone)] = std::max({grows[size_t(timeline.bone)], std::abs(bone.scaleX * key.values[0]),
                                                 std::abs(bone.scaleY * key.values[1])});
    }
  for (size_t i = 0; i < data.bones.size(); ++i)
    if (const int parent = data.bones[i].parent; parent >= 0 && size_t(parent) < i) grows[i] *= grows[size_t(parent)];
  return grows;
}

// Every attachment a slot may show, at its bone's largest scale.
void Prepare(SkeletonGraphic& graphic, float grows) {
  Skeleton* skeleton = graphic.skeleton();
  if (!skeleton) return;
  const SkeletonData& data = skeleton->data();
  const std::vector<float> bones = BoneGrowth(data);
  const Mat4 m = graphic.transform()->localToWorldMatrix();
  const float across = m.MultiplyVector({1, 0, 0}).Length() * std::abs(skeleton->scaleX) * grows;
  const float up = m.MultiplyVector({0, 1, 0}).Length() * std::abs(skeleton->scaleY) * grows;
  for (const Skin* skin : {skeleton->skin(), data.FindSkin("default")}) {
    if (!skin) continue;
    for (const auto& [slot, attachments] : skin->attachments)
      for (const auto& [name, a] : attachments) {
        if (!a.sprite || size_t(slot) >= data.slots.size()) continue;
        const float bone = bones[size_t(data.slots[size_t(slot)].bone)];
        a.sprite->PrepareFor(a.width * bone * across, a.height * bone * up);
      }
  }
}

void Prepare(const Image& image, const Sprite& sprite, float grows) {
  const Vec2 drawn = image.DrawnSize(&sprite);
  sprite.PrepareFor(drawn.x * grows, drawn.y * grows);
}

// What every walked object shares: the clips' growth, the swapped sprites, the canvas's scale.
struct Walked {
  const Growth& growth;
  const SwappedSprites& swapped;
  float labelPixels;  // screen pixels per canvas unit, as labels are drawn
  bool pictures = true;  // false: the labels only
};

void Walk(Transform& node, Rect area, float grows, const Walked& walked) {
  if (auto* rt = node.gameObject()->GetComponent<RectTransform>()) {
    rt->Place(area);
    area = rt->rect();
  }
  if (auto it = walked.growth.find(&node); it != walked.growth.end()) grows *= it->second;
  const auto* image = walked.pictures ? node.gameObject()->GetComponent<Image>() : nullptr;
  if (image) {
    if (image->sprite) Prepare(*image, *image->sprite, grows);
    if (walked.swapped)
      for (const auto& sprite : walked.swapped(*image))
        if (sprite) Prepare(*image, *sprite, grows);
  }
  if (auto* graphic = walked.pictures ? node.gameObject()->GetComponent<SkeletonGraphic>() : nullptr)
    Prepare(*graphic, grows);
  // A label is drawn at its canvas's scale whatever scales it: made now, it is the very
  // picture its first draw takes from the text cache.
  if (const auto* label = node.gameObject()->GetComponent<Text>())
    RenderDevice::UploadAhead(label->Picture(walked.labelPixels));
  for (int i = 0; i < node.childCount(); ++i) Walk(*node.GetChild(i), area, grows, walked);
}

}  // namespace

namespace {

void LayOutAndWalk(GameObject& root, const SwappedSprites& swapped, bool pictures) {
  Canvas* canvas = RootCanvasOf(root);
  if (canvas) canvas->Layout();
  Growth growth;
  if (pictures)
    for (const Animator* animator : root.GetComponentsInChildren<Animator>(true)) AddGrowth(*animator, growth);
  // Laid out in the rect of the nearest object above that has one, as the canvas would.
  Rect area{};
  for (Transform* up = root.transform().parent(); up; up = up->parent()) {
    if (auto* rt = up->gameObject()->GetComponent<RectTransform>()) {
      area = rt->rect();
      break;
    }
  }
  Walk(root.transform(), area, 1, {growth, swapped, canvas ? canvas->scaleFactor() : 1.0f, pictures});
}

}  // namespace

void PrepareUiPictures(GameObject& root, const SwappedSprites& swapped) { LayOutAndWalk(root, swapped, true); }

void PrepareUiLabels(GameObject& root) { LayOutAndWalk(root, {}, false); }

}  // namespace platform
