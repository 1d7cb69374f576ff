#pragma once
// The tie between one Box2D body and the transform it moves: the body's user data points
// here, so the physics step can tell a transform moved by game code from one it wrote.
#include "platform/core/Math.h"

namespace platform {

class Rigidbody2D;
class Transform;

// A 2D placement: world position and rotation about z in degrees.
struct Pose2D {
  Vec2 position;
  float angle = 0;
  bool operator==(const Pose2D&) const = default;
};

Pose2D ReadPose(const Transform& transform);
void WritePose(Transform& transform, const Pose2D& pose);

struct BodyLink {
  Transform* transform = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // empty for the static body of a lone collider
  Pose2D synced;                     // what the transform read when physics last touched it
  float bodyAngle = 0;               // the body's angle (radians) at that moment
};

}  // namespace platform
