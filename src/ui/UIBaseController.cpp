/*
 * Each frame advances the angle by the elapsed time and m_Speed, then places the object at that
 * angle on its ellipse.
 */
#include "ui/UIBaseController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace Quorbit {

void UIBaseController::Update() { Step(float(platform::Time::deltaTime())); }

void UIBaseController::Step(float SecTime) {
  // Without the 0.7 floor the pace would drop to zero on the horizontal axis and the object would
  // stall there.
  const float pace = std::max(std::abs(std::sin(mAngle)), 0.7f);
  mAngle += SecTime * m_Speed * pace;
  if (mAngle > 360) mAngle -= 360;
  transform()->localPosition = {m_EllipseW * std::cos(mAngle), m_EllipseH * std::sin(mAngle), 0};
}

}  // namespace Quorbit
