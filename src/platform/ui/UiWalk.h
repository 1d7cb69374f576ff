#pragma once
// One walk over a canvas tree in drawing order, shared by drawing, pointer hits and the
// script's locate: it skips inactive objects and carries down what canvas groups and masks
// say about everything below them.
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"  // Rect

namespace platform {

struct UiWalkState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // screen pixels, origin bottom-left
};

// The state an object sees from its own and its ancestors' groups and masks, up to and
// including its root canvas.
UiWalkState UiStateOf(const GameObject& object);
// Applies one object's canvas groups to the state it and its children see.
UiWalkState EnterObject(const GameObject& object, UiWalkState state);
// Applies one object's mask to the state its children see.
UiWalkState ClipBelow(const GameObject& object, UiWalkState state);

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);
bool Contains(const Rect& r, Vec2 p);

// Visits `object` and its active descendants in drawing order with the state each sees.
template <class Visit>
void WalkUi(GameObject& object, const UiWalkState& state, Visit&& visit) {
  if (!object.activeInHierarchy()) return;
  const UiWalkState inner = EnterObject(object, state);
  visit(object, inner);
  Transform& t = object.transform();
  if (t.childCount() == 0) return;
  const UiWalkState below = ClipBelow(object, inner);
  for (int i = 0; i < t.childCount(); ++i) WalkUi(*t.GetChild(i)->gameObject(), below, visit);
}

}  // namespace platform
