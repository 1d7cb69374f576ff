/*
 * Runs one saved call, on the object itself for "SetActive" and through SendMessage for other
 * methods.
 */
#include "platform/ui/UiEvent.h"

#include "platform/log/Log.h"

namespace platform {

void PersistentCall::Run() const {
  GameObject* object = target.Get();
  if (!object) {
    Log::Error("a UI event calls " + method + " on an object that no longer exists");
    return;
  }
  // Anything but "false" and "0" switches the object on, an empty argument included.
  if (method == "SetActive") object->SetActive(argument != "false" && argument != "0");
  else object->SendMessage(method, argument);
}

}  // namespace platform
