#pragma once
// A short message on the home screen that goes away by itself two seconds after it shows.
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Quorbit {

class LockHint : public platform::Component {
 public:
  platform::Ref<platform::Text> m_Des;

  void Start() override;
  void Vanish();
  static void Reflect(platform::ClassBuilder<LockHint>& c) {
    c.Field("m_Des", &LockHint::m_Des).Method("Vanish", &LockHint::Vanish);
  }

  static constexpr float kLifetime = 2;
};

}  // namespace Quorbit
