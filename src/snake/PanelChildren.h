#pragma once
// The snake panels find their parts by child index; a missing child reads as none.
#include "platform/core/GameObject.h"

namespace Snake {

inline platform::GameObject* ChildAt(platform::GameObject* parent, int index) {
  platform::Transform* child = parent ? parent->transform().GetChild(index) : nullptr;
  return child ? child->gameObject() : nullptr;
}

template <class T>
T* ComponentAt(platform::GameObject* parent, int index) {
  platform::GameObject* o = ChildAt(parent, index);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace Snake
