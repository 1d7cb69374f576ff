/*
 * Builds each transform tween from a getter and a setter over one property and passes them through
 * On to Tween::Bound. Whole-vector tweens write all three axes; single-axis ones go through
 * OneAxis, which writes the current vector back with one axis changed. The lambdas hold a raw
 * Transform pointer, and the tween's weak link to the game object is what stops them being called
 * once that object is destroyed.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

// The life is the game object's but the key is the transform, so DOKill finds these tweens by the
// transform's address. The transform must already be attached to an object, as gameObject() is
// dereferenced.
template <class T>
Tween& On(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, double duration,
          std::function<void(const T&, T&)> prepare = {}) {
  return Tween::Bound<T>(t.gameObject()->weak_from_this(), &t, std::move(get), std::move(set), end, duration,
                         std::move(prepare));
}

// Reads and writes one axis of a vector property, leaving the others as they are then.
template <class Get, class Set>
Tween& OneAxis(Transform& t, float Vec3::*axis, Get get, Set set, float end, double duration) {
  Transform* tr = &t;
  return On<float>(
      t, [tr, axis, get] { return get(*tr).*axis; },
      [tr, axis, get, set](float v) {
        // The vector is read again at each write, so an x tween and a y tween on the same property
        // can run together without undoing each other.
        Vec3 value = get(*tr);
        value.*axis = v;
        set(*tr, value);
      },
      end, duration);
}

Tween& Move(Transform& t, float Vec3::*axis, float end, double duration) {
  return OneAxis(t, axis, [](const Transform& x) { return x.position(); },
                 [](Transform& x, Vec3 v) { x.position(v); }, end, duration);
}
Tween& LocalMove(Transform& t, float Vec3::*axis, float end, double duration) {
  return OneAxis(t, axis, [](const Transform& x) { return x.localPosition; },
                 [](Transform& x, Vec3 v) { x.localPosition = v; }, end, duration);
}
Tween& Scale(Transform& t, float Vec3::*axis, float end, double duration) {
  return OneAxis(t, axis, [](const Transform& x) { return x.localScale; },
                 [](Transform& x, Vec3 v) { x.localScale = v; }, end, duration);
}

// The end angle the shortest way from the start, per axis.
void Shortest(const Vec3& start, Vec3& end) {
  for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
    // From 350 to 10 the difference is -340 and the remainder 20, so the end becomes 370 and the
    // angle climbs through 360 instead of swinging back. An end of 720 from 0 gives no turn at
    // all.
    float delta = std::remainder(end.*axis - start.*axis, 360.0f);  // in [-180, 180]
    end.*axis = start.*axis + delta;
  }
}

std::function<void(const Vec3&, Vec3&)> Prepare(RotateMode mode) {
  // The tween's Begin calls this once the start angle is known, so the shortest way is measured
  // from where the tween starts, not from where it was made. An empty function leaves the end as
  // written.
  if (mode == RotateMode::Fast) return Shortest;
  return {};
}

}  // namespace

Tween& DOMove(Transform& t, Vec3 end, double duration) {
  Transform* tr = &t;
  return On<Vec3>(t, [tr] { return tr->position(); }, [tr](Vec3 v) { tr->position(v); }, end, duration);
}
Tween& DOMoveX(Transform& t, float end, double duration) { return Move(t, &Vec3::x, end, duration); }
Tween& DOMoveY(Transform& t, float end, double duration) { return Move(t, &Vec3::y, end, duration); }
Tween& DOMoveZ(Transform& t, float end, double duration) { return Move(t, &Vec3::z, end, duration); }

Tween& DOLocalMove(Transform& t, Vec3 end, double duration) {
  Transform* tr = &t;
  return On<Vec3>(t, [tr] { return tr->localPosition; }, [tr](Vec3 v) { tr->localPosition = v; }, end, duration);
}
Tween& DOLocalMoveX(Transform& t, float end, double duration) { return LocalMove(t, &Vec3::x, end, duration); }
Tween& DOLocalMoveY(Transform& t, float end, double duration) { return LocalMove(t, &Vec3::y, end, duration); }
Tween& DOLocalMoveZ(Transform& t, float end, double duration) { return LocalMove(t, &Vec3::z, end, duration); }

Tween& DORotate(Transform& t, Vec3 end, double duration, RotateMode mode) {
  Transform* tr = &t;
  return On<Vec3>(t, [tr] { return tr->eulerAngles(); }, [tr](Vec3 v) { tr->eulerAngles(v); }, end, duration,
                  Prepare(mode));
}

Tween& DOLocalRotate(Transform& t, Vec3 end, double duration, RotateMode mode) {
  Transform* tr = &t;
  return On<Vec3>(t, [tr] { return tr->localEulerAngles; }, [tr](Vec3 v) { tr->localEulerAngles = v; }, end,
                  duration, Prepare(mode));
}

Tween& DOScale(Transform& t, Vec3 end, double duration) {
  Transform* tr = &t;
  return On<Vec3>(t, [tr] { return tr->localScale; }, [tr](Vec3 v) { tr->localScale = v; }, end, duration);
}
// Each axis still starts from its own scale; only the end is shared.
Tween& DOScale(Transform& t, float end, double duration) { return DOScale(t, Vec3{end, end, end}, duration); }
Tween& DOScaleX(Transform& t, float end, double duration) { return Scale(t, &Vec3::x, end, duration); }
Tween& DOScaleY(Transform& t, float end, double duration) { return Scale(t, &Vec3::y, end, duration); }
Tween& DOScaleZ(Transform& t, float end, double duration) { return Scale(t, &Vec3::z, end, duration); }

int DOKill(Transform& t, bool complete) { return Tween::KillTweensOf(&t, complete); }

}  // namespace platform
