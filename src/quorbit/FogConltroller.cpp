/*
 * Lets a fog sprite wander between random points while its colour drifts. Update moves it towards
 * m_TargetArray and draws a new point on arrival; FixedUpdate shifts each colour channel by small
 * steps towards its own random target. Start sets the first colour and the first targets, which
 * both loops then renew by themselves.
 */
#include "quorbit/FogConltroller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "quorbit/Lerp.h"

namespace Quorbit {

void FogConltroller::Reflect(platform::ClassBuilder<FogConltroller>& c) {
  c.Field("m_Sprite", &FogConltroller::m_Sprite)
      .Field("m_Speed", &FogConltroller::m_Speed)
      .Field("m_TargetArray", &FogConltroller::m_TargetArray)
      .Field("mTime", &FogConltroller::mTime);
}

void FogConltroller::Start() {
  auto& random = platform::Random::Global();
  // Lasts only until the first FixedUpdate, which holds alpha at 0.2.
  const float alphaTarget = random.Range(0.0f, 1.0f);
  b = random.Range(0.0f, 1.0f);
  g = random.Range(0.0f, 1.0f);
  r = random.Range(0.0f, 1.0f);
  if (auto* sprite = m_Sprite.Get()) sprite->color = {r, g, b, alphaTarget};
  const float x = random.Range(-4.5f, 4.5f);
  const float y = random.Range(-4.0f, 4.0f);
  m_TargetArray = {x, y, 0};
}

// Picks a new target through the reference once the old one is near. mColorIgnore has to exceed
// half of mColorChangeSpeed, or the value could hop back and forth across the target without ever
// counting as near.
float FogConltroller::StepComponent(float current, float& target) {
  if (std::fabs(current - target) < mColorIgnore) target = platform::Random::Global().Range(0.0f, 1.0f);
  return current + (current < target ? mColorChangeSpeed : -mColorChangeSpeed);
}

void FogConltroller::FixedUpdate() {
  platform::SpriteRenderer* sprite = m_Sprite.Get();
  if (!sprite) return;
  platform::Color color = sprite->color;
  color.b = StepComponent(color.b, b);
  color.g = StepComponent(color.g, g);
  color.r = StepComponent(color.r, r);
  color.a = 0.2f;
  sprite->color = color;
}

void FogConltroller::Update() {
  const float dt = static_cast<float>(platform::Time::deltaTime());
  mTime = std::min(mTime + dt, 1.0f);
  platform::Transform& t = *transform();
  const platform::Vec3 toTarget = m_TargetArray - t.localPosition;
  const float d = toTarget.Length();
  if (d <= 1) {
    // Ease in over the last unit.
    t.localPosition = Lerp(t.localPosition, m_TargetArray, m_Speed * dt);
  } else {
    // mTime climbs from 0 to 1 in the first second, so the fog gathers speed gently: at m_Speed 2,
    // half a second in, it moves 1 unit per second. Capping at d prevents overshoot, and d is
    // above 1 here, so the division is sound.
    const float step = std::min(m_Speed * mTime * dt, d);
    t.localPosition = t.localPosition + toTarget * (step / d);
  }
  // The easing only closes in on the target, so within 0.1 counts as arrived. Clearing mTime makes
  // the next leg start slowly again.
  if (d <= 0.1f) {
    auto& random = platform::Random::Global();
    const float x = random.Range(-4.5f, 4.5f);
    const float y = random.Range(-4.5f, 4.5f);
    m_TargetArray = {x, y, 0};
    mTime = 0;
  }
}

}  // namespace Quorbit
