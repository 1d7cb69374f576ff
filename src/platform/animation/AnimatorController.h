#pragma once
// The state machine an Animator plays, loaded from assets/Animation/<name>.controller.json:
//
//   {"parameters": {"Hit": "trigger", "Open": "bool"},
//    "layers": [{
//      "name": "Base Layer",
//      "defaultState": "Idle",                       // optional, default the first state
//      "states": [{"name": "Idle", "clip": "PlanetIdle"},
//                 {"name": "Hit", "clip": "PlanetHit", "speed": 1.5},
//                 {"name": "Gone"}],                  // no clip: animates nothing
//      "transitions": [
//        {"from": "Idle", "to": "Hit", "conditions": ["Hit"]},
//        {"from": "Hit", "to": "Idle", "exitTime": 1},
//        {"from": "Any", "to": "Gone", "conditions": ["!Open"]}]}]}
//
// A transition leaves "from" (or, from "Any", whatever state plays) for "to" once its
// conditions hold: a trigger is set (and is used up), a bool is true ("Name") or false
// ("!Name"); with an exitTime, not before the state's normalized time reaches it, and then
// at that exact moment. Any-state transitions are looked at first. A transition needs an
// exit time or a condition. Transitions are instant (no cross-fade).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  bool value = true;  // bools: the value wanted; triggers: always true
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::optional<float> exitTime;  // normalized
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty
  float speed = 1;
  // Seconds of one play; a state without a clip counts one second, as the editor does.
  float length() const { return clip ? clip->length : 1.0f; }
};

struct AnimatorLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int FindState(std::string_view name) const;  // -1 when absent
};

struct AnimatorParameter {
  enum class Type { Trigger, Bool };
  std::string name;
  Type type = Type::Trigger;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view name) const;  // -1 when absent

  // Reads the form above, loading the clips it names through `clips`; throws
  // std::runtime_error naming what is wrong.
  static std::shared_ptr<const AnimatorController> FromJson(
      const Json& data, std::string name,
      const std::function<std::shared_ptr<const AnimationClip>(std::string_view)>& clips = AnimationClip::Load);
  // assets/Animation/<name>.controller.json, cached; nullptr (and a logged error) when
  // unreadable.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  static void ClearCache();
};

}  // namespace platform
