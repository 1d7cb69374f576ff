/*
 * Turns a property name into a getter and setter for one number of one object. Transform parts are
 * found in a table of member pointers, "active" maps to the object's own flag, and other names
 * fall through to BindComponentProperty. The closures here capture raw pointers, so callers must
 * check Valid() before each get or set.
 */
#include "platform/animation/AnimatedProperty.h"

#include "platform/core/GameObject.h"

namespace platform {

namespace {

std::optional<AnimatedProperty> TransformPart(GameObject& object, Vec3 Transform::*vector, float Vec3::*axis) {
  Transform* t = &object.transform();
  return AnimatedProperty{object.weak_from_this(), [t, vector, axis] { return (t->*vector).*axis; },
                          [t, vector, axis](float v) { (t->*vector).*axis = v; }};
}

}  // namespace

std::optional<AnimatedProperty> BindProperty(GameObject& object, std::string_view property, std::string_view component) {
  struct Part {
    std::string_view name;
    Vec3 Transform::*vector;
    float Vec3::*axis;
  };
  static const Part kTransformParts[] = {
      {"position.x", &Transform::localPosition, &Vec3::x}, {"position.y", &Transform::localPosition, &Vec3::y},
      {"position.z", &Transform::localPosition, &Vec3::z}, {"rotation", &Transform::localEulerAngles, &Vec3::z},
      {"scale.x", &Transform::localScale, &Vec3::x},       {"scale.y", &Transform::localScale, &Vec3::y},
      {"scale.z", &Transform::localScale, &Vec3::z}};
  for (const Part& p : kTransformParts)
    if (p.name == property) return TransformPart(object, p.vector, p.axis);

  if (property == "active") {
    GameObject* o = &object;
    // Reads as 1 or 0; writing 0.5 or more switches the object on, so 0.49 switches it off.
    return AnimatedProperty{object.weak_from_this(), [o] { return o->activeSelf() ? 1.0f : 0.0f; },
                            [o](float v) { o->SetActive(v >= 0.5f); }};
  }
  return BindComponentProperty(object, property, component);
}

}  // namespace platform
