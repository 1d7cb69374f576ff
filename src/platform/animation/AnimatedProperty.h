#pragma once
// One number of one object that a clip keys: read once when an animator binds (the bound
// pose) and written every step. Holds the target weakly: once it is destroyed, Valid()
// turns false and the animator leaves it be.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class GameObject;

struct AnimatedProperty {
  std::weak_ptr<void> target;
  std::function<float()> get;
  std::function<void(float)> set;

  bool Valid() const { return !target.expired(); }
};

// `property` is one of the names AnimationClip lists; `component` ("" for any) names the
// component type that should take a colour, alpha or fill. nullopt when nothing on
// `object` takes it.
std::optional<AnimatedProperty> BindProperty(GameObject& object, std::string_view property, std::string_view component);

// The colour, alpha and fill of renderers and UI controls.
std::optional<AnimatedProperty> BindComponentProperty(GameObject& object, std::string_view property,
                                                      std::string_view component);

}  // namespace platform
