#pragma once
// Registers the renderer's component classes by the names scene files use:
// SpriteRenderer, Camera, TextMesh, ParticleSystem.
namespace platform {

void RegisterRenderComponents();

}  // namespace platform
