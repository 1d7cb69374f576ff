#include "app/Components.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace app {

void RegisterComponents() {
  // Each game and service folder adds its components here as they arrive.
  platform::RegisterComponent<platform::AudioSource>("AudioSource");
  platform::RegisterAnimationComponents();
  platform::RegisterComponent<platform::Rigidbody2D>("Rigidbody2D");
  platform::RegisterComponent<platform::BoxCollider2D>("BoxCollider2D");
  platform::RegisterComponent<platform::CircleCollider2D>("CircleCollider2D");
  platform::RegisterRenderComponents();
  platform::RegisterUiComponents();
}

}  // namespace app
