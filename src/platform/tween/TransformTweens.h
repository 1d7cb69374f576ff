#pragma once
// Tweens of a transform: move (world or local, all axes or one), rotate, scale. Each is
// tied to the transform's object and filed under the transform for DOKill.
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {

enum class RotateMode {
  Fast,           // the shortest way to the end angle, never a whole turn
  FastBeyond360,  // from the start angle to the end angle as written (0 → 720: two turns)
};

Tween& DOMove(Transform& t, Vec3 end, double duration);
Tween& DOMoveX(Transform& t, float end, double duration);
Tween& DOMoveY(Transform& t, float end, double duration);
Tween& DOMoveZ(Transform& t, float end, double duration);
Tween& DOLocalMove(Transform& t, Vec3 end, double duration);
Tween& DOLocalMoveX(Transform& t, float end, double duration);
Tween& DOLocalMoveY(Transform& t, float end, double duration);
Tween& DOLocalMoveZ(Transform& t, float end, double duration);

// Euler degrees.
Tween& DORotate(Transform& t, Vec3 end, double duration, RotateMode mode = RotateMode::Fast);
Tween& DOLocalRotate(Transform& t, Vec3 end, double duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween& DOScale(Transform& t, Vec3 end, double duration);
Tween& DOScale(Transform& t, float end, double duration);
Tween& DOScaleX(Transform& t, float end, double duration);
Tween& DOScaleY(Transform& t, float end, double duration);
Tween& DOScaleZ(Transform& t, float end, double duration);

// Kills the transform's playing tweens; returns how many.
int DOKill(Transform& t, bool complete = false);

}  // namespace platform
