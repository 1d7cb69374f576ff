/*
 * Binds each render component class to its registered name; scene files refer to these strings, so
 * changing one breaks scenes that use it.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace platform {

void RegisterRenderComponents() {
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<TextMesh>("TextMesh");
  RegisterComponent<ParticleSystem>("ParticleSystem");
}

}  // namespace platform
