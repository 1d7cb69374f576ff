#pragma once
// A clip of keyframed properties for the Animator, loaded from
// assets/Animation/<name>.anim.json:
//
//   {"loop": true,                       // optional, default false
//    "length": 1.0,                      // optional, default the last key's or event's time
//    "curves": [
//      {"path": "", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 1]]]},
//      {"path": "Ring", "property": "alpha", "keys": [[0, 1], [1, 0]]},
//      {"path": "Ring/Glow", "property": "active", "keys": [[0, true], [0.5, false]]},
//      {"path": "Bar", "property": "color.a", "component": "Image", "keys": [[0, 0], [1, 1]]}],
//    "events": [{"time": 0.5, "function": "OnHit", "string": "left"}]}
//
// "path" is a slash path below the animated object ("" is the object itself). Properties:
// position[.x|.y|.z] and scale[.x|.y|.z] (local), rotation (local z Euler degrees),
// color[.r|.g|.b|.a] and alpha (sprite renderer, UI image or text, 3D text; alpha also a
// canvas group), fillAmount (UI image), active. A whole vector or colour keys an array
// and stands for one curve per part. "component" picks the component when the object has
// several that could take the property. Values go straight between keys; active flags
// step. Events call a method of that name on the animated object's components, with the
// optional string.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace platform {

struct Keyframe {
  float time = 0;
  float value = 0;
};

// One number over time.
struct AnimationCurve {
  std::string path;
  std::string property;   // one part: "position.x", "alpha", "active"...
  std::string component;  // "" picks the first that takes the property
  std::vector<Keyframe> keys;  // by time
  bool stepped = false;   // holds each key until the next (flags)

  float Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string function;
  std::string stringParameter;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // by time

  // Reads the form above; throws std::runtime_error naming what is wrong.
  static std::shared_ptr<const AnimationClip> FromJson(const Json& data, std::string name);
  // assets/Animation/<name>.anim.json, cached; nullptr (and a logged error) when unreadable.
  static std::shared_ptr<const AnimationClip> Load(std::string_view name);
  static void ClearCache();
};

// True for the property names a curve may key.
bool IsAnimatableProperty(std::string_view property);

}  // namespace platform
