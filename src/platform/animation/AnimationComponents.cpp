#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"

namespace platform {

void RegisterAnimationComponents() {
  RegisterComponent<Animator>("Animator");
  RegisterComponent<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace platform
