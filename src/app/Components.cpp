#include "app/Components.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/RenderComponents.h"

namespace app {

void RegisterComponents() {
  // Each game and service folder adds its components here as they arrive.
  platform::RegisterComponent<platform::AudioSource>("AudioSource");
  platform::RegisterRenderComponents();
}

}  // namespace app
