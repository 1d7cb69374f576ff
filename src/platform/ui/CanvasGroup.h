#pragma once
// Settings shared by everything below an object: an alpha multiplied into every graphic,
// whether controls take input, and whether the pointer stops here or passes through.
#include "platform/core/Component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Reflect(ClassBuilder<CanvasGroup>& c);
};

// Clips what is drawn below the object (and what the pointer can hit there) to its rect,
// as a scroll view's viewport does.
class RectMask2D : public Component {
 public:
  static void Reflect(ClassBuilder<RectMask2D>&) {}
};

}  // namespace platform
