/*
 * Registers the outline's colour and distance by name for reflection.
 */
#include "platform/ui/Outline.h"

namespace platform {

void Outline::Reflect(ClassBuilder<Outline>& c) {
  c.Field("effectColor", &Outline::effectColor).Field("effectDistance", &Outline::effectDistance);
}

}  // namespace platform
