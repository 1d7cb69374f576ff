#include "platform/physics/BodyLink.h"

#include "platform/core/Transform.h"

namespace platform {

// Roots are the common case, and their local values are their world values: reading them
// directly keeps the per-step comparison exact and cheap.
Pose2D ReadPose(const Transform& t) {
  if (!t.parent()) return {{t.localPosition.x, t.localPosition.y}, t.localEulerAngles.z};
  const Vec3 p = t.position();
  return {{p.x, p.y}, t.eulerAngles().z};
}

void WritePose(Transform& t, const Pose2D& pose) {
  if (!t.parent()) {
    t.localPosition.x = pose.position.x;
    t.localPosition.y = pose.position.y;
    t.localEulerAngles.z = pose.angle;
    return;
  }
  t.position({pose.position.x, pose.position.y, t.position().z});
  Vec3 euler = t.eulerAngles();
  euler.z = pose.angle;
  t.eulerAngles(euler);
}

}  // namespace platform
