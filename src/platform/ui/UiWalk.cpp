/*
 * Works out the alpha, input flags and clip rect that reach an object from its ancestors.
 * EnterObject applies an object's groups to itself and what lies below, ClipBelow applies its mask
 * to its children only, and UiStateOf runs the two in turn from the root canvas down to one
 * object.
 */
#include "platform/ui/UiWalk.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  // Rects that do not overlap give a rect of zero width or height, not an empty optional, because
  // an empty optional means unclipped.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const Rect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

UiWalkState EnterObject(const GameObject& object, UiWalkState state) {
  for (const auto& c : object.Components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
      // Alphas multiply down the tree: two nested groups at 0.5 give 0.25. The flags can only be
      // switched off on the way down.
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
  }
  return state;
}

UiWalkState ClipBelow(const GameObject& object, UiWalkState state) {
  const RectMask2D* mask = object.GetComponent<RectMask2D>();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (mask && rect && mask->isActiveAndEnabled()) state.clip = Intersect(state.clip, rect->ScreenRect());
  return state;
}

UiWalkState UiStateOf(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    chain.push_back(t->gameObject());
    const Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) break;
  }
  UiWalkState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The parent's mask is applied on stepping into the child, so the object asked about is not
    // clipped by its own mask.
    if (it != chain.rbegin()) state = ClipBelow(**std::prev(it), state);
    state = EnterObject(**it, state);
  }
  return state;
}

}  // namespace platform
