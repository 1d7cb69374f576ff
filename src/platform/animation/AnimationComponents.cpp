/*
 * Hands the animation component classes to the component registry in one call, pairing each type
 * with the string it is registered under.
 */
#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"

namespace platform {

void RegisterAnimationComponents() {
  RegisterComponent<Animator>("Animator");
  RegisterComponent<SkeletonAnimation>("SkeletonAnimation");
  RegisterComponent<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace platform
