#pragma once
// Removes a strike effect one second after it appears.
#include "platform/core/GameObject.h"

namespace Quorbit {

class EffectDes : public platform::Component {
 public:
  void Start() override;
  static void Reflect(platform::ClassBuilder<EffectDes>&) {}
};

}  // namespace Quorbit
