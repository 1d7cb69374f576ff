#pragma once
// What the desktop plug-in shows over the game in a window: a full-screen card for an ad or
// a purchase, with its buttons. The window host draws it and hands back the pressed button;
// while it is up the game gets no pointer input, as behind a device's ad activity.
#include <string>
#include <vector>

namespace platform {

struct PluginOverlay {
  std::string title;
  std::string message;
  double progress = -1;  // 0..1 for an ad that plays for a while; < 0 for none
  std::vector<std::string> buttons;
};

}  // namespace platform
