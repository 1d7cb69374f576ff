#pragma once
// Scene-object helpers the panels use when they are created.
#include <string_view>

namespace platform {
class GameObject;
}

namespace Quorbit {

class Extension {
 public:
  // The descendant at a slash path of child names below `object`, or nullptr when any
  // step is missing.
  static platform::GameObject* ExtFindChild(platform::GameObject* object, std::string_view path);
};

}  // namespace Quorbit
