#pragma once
// Numbers read from animation, controller and skeleton files. A value of the wrong type, or
// one the field cannot hold (converting it would be undefined), is refused with the field's
// name; the loader adds the file's.
#include <stdexcept>
#include <string>

#include "platform/core/Reflection.h"

namespace platform {

template <class T>
T NumberAt(const Json& value, const std::string& field) {
  try {
    return NumberAs<T>(value);
  } catch (const std::exception& e) {
    throw std::runtime_error(field + ": " + e.what());
  }
}

// `object[key]` as a number, or `fallback` when it is missing; `where` names the object.
template <class T>
T NumberOr(const Json& object, const char* key, T fallback, const std::string& where) {
  auto it = object.find(key);
  return it == object.end() ? fallback : NumberAt<T>(*it, where + " \"" + key + "\"");
}

}  // namespace platform
