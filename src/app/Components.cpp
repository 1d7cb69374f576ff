#include "app/Components.h"

namespace app {

void RegisterComponents() {
  // Each game and service folder adds its components here as they arrive.
}

}  // namespace app
