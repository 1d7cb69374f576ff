#pragma once
// Tweens of a component's colour or number, shared by the renderer and UI bindings: tied
// to the component and filed under it for DOKill.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform {

inline Tween& TweenColor(Component& owner, Color& color, Color end, double duration) {
  Color* c = &color;
  return Tween::Bound<Color>(owner.weak_from_this(), &owner, [c] { return *c; }, [c](Color v) { *c = v; }, end,
                             duration);
}

inline Tween& TweenFloat(Component& owner, float& value, float end, double duration) {
  float* v = &value;
  return Tween::Bound<float>(owner.weak_from_this(), &owner, [v] { return *v; }, [v](float x) { *v = x; }, end,
                             duration);
}

// Kills the component's playing tweens; returns how many.
inline int DOKill(Component& c, bool complete = false) { return Tween::KillTweensOf(&c, complete); }

}  // namespace platform
