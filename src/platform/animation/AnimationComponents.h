#pragma once
// Registers the animation component classes by the names scene files use: Animator,
// SkeletonAnimation.
namespace platform {

void RegisterAnimationComponents();

}  // namespace platform
