/*
 * Binds the three group settings to their reflected names, so renaming a string changes the
 * lookup.
 */
#include "platform/ui/CanvasGroup.h"

namespace platform {

void CanvasGroup::Reflect(ClassBuilder<CanvasGroup>& c) {
  c.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace platform
