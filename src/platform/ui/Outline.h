#pragma once
// Draws its object's graphic four more times underneath, moved diagonally by
// effectDistance local units, in effectColor: a cheap outline for labels and icons.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  static void Reflect(ClassBuilder<Outline>& c);
};

}  // namespace platform
