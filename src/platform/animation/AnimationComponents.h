#pragma once
// Registers the animation component classes by the names scene files use: Animator,
// SkeletonAnimation, SkeletonGraphic.
namespace platform {

void RegisterAnimationComponents();

}  // namespace platform
