#pragma once
// Decoration: moves its object round an ellipse, easing off where it crosses the
// horizontal axis and hurrying over the top and bottom, like a small moon in orbit.
#include "platform/core/GameObject.h"

namespace Quorbit {

class UIBaseController : public platform::Component {
 public:
  float mAngle = 0;  // radians
  float m_EllipseW = 0;
  float m_EllipseH = 0;
  float m_Speed = 0;

  void Update() override;
  // One step of `SecTime` seconds.
  void Step(float SecTime);
  static void Reflect(platform::ClassBuilder<UIBaseController>& c) {
    c.Field("m_EllipseW", &UIBaseController::m_EllipseW)
        .Field("m_EllipseH", &UIBaseController::m_EllipseH)
        .Field("m_Speed", &UIBaseController::m_Speed);
  }
};

}  // namespace Quorbit
