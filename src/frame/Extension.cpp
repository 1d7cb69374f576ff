/*
 * Looks up an object by path from another's transform, giving nullptr for a null start or no
 * match.
 */
#include "frame/Extension.h"

#include "platform/core/GameObject.h"

namespace Quorbit {

platform::GameObject* Extension::ExtFindChild(platform::GameObject* object, std::string_view path) {
  if (!object) return nullptr;
  platform::Transform* found = object->transform().Find(path);
  return found ? found->gameObject() : nullptr;
}

}  // namespace Quorbit
