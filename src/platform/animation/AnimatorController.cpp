/*
 * Turns controller JSON into an AnimatorController whose transitions and conditions refer to
 * states and parameters by index. Load looks in the cache first, then reads and parses the file
 * and hands it to FromJson, which reads the parameters before the layers because ReadCondition
 * looks them up in the controller being built. Malformed data is thrown as an exception from
 * wherever it is found; Load catches it, logs it with the file's path and returns nullptr.
 */
#include "platform/animation/AnimatorController.h"

#include <map>
#include <stdexcept>

#include "platform/animation/DataNumbers.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

int StateIndex(const AnimatorLayer& layer, const std::string& name) {
  const int index = layer.FindState(name);
  if (index < 0) throw std::runtime_error("layer \"" + layer.name + "\" has no state \"" + name + "\"");
  return index;
}

// "!Open" becomes the index of Open with value false; the mark is cut off before the lookup, so
// error texts show the bare name. Triggers refuse the mark, which keeps their value always true.
AnimatorCondition ReadCondition(const AnimatorController& controller, std::string text) {
  AnimatorCondition condition;
  if (!text.empty() && text.front() == '!') {
    condition.value = false;
    text.erase(0, 1);
  }
  condition.parameter = controller.FindParameter(text);
  if (condition.parameter < 0) throw std::runtime_error("no parameter \"" + text + "\"");
  // Indexes the parameters, so it must stay behind the check for -1.
  if (!condition.value && controller.parameters[condition.parameter].type == AnimatorParameter::Type::Trigger)
    throw std::runtime_error("trigger \"" + text + "\" cannot be wanted unset");
  return condition;
}

AnimatorLayer ReadLayer(const AnimatorController& controller, const Json& data,
                        const std::function<std::shared_ptr<const AnimationClip>(std::string_view)>& clips) {
  AnimatorLayer layer;
  layer.name = data.value("name", "Base Layer");
  for (const Json& s : data.at("states")) {
    std::string name = s.at("name").get<std::string>();
    // Read before `name` is moved into the state, because the error text uses it.
    const float speed = NumberOr(s, "speed", 1.0f, "state \"" + name + "\"");
    AnimatorState state{std::move(name), nullptr, speed};
    // Leaving the clip out is allowed, but a clip that is named and cannot be had rejects the
    // whole controller.
    if (auto clip = s.find("clip"); clip != s.end()) {
      state.clip = clips(clip->get<std::string>());
      if (!state.clip) throw std::runtime_error("state \"" + state.name + "\" has no clip to play");
    }
    layer.states.push_back(std::move(state));
  }
  // defaultState stays 0 when the file names none, so a first state has to exist.
  if (layer.states.empty()) throw std::runtime_error("layer \"" + layer.name + "\" has no states");
  if (auto d = data.find("defaultState"); d != data.end()) layer.defaultState = StateIndex(layer, d->get<std::string>());

  // Read once all states are in the layer, so a transition may name any of them, whatever their
  // order in the file.
  for (const Json& t : data.value("transitions", Json::array())) {
    AnimatorTransition transition;
    const std::string from = t.at("from").get<std::string>();
    // "Any" is compared before the state names, so it means every state even if one is called
    // that.
    transition.from = from == "Any" ? AnimatorTransition::kAnyState : StateIndex(layer, from);
    transition.to = StateIndex(layer, t.at("to").get<std::string>());
    // A null exitTime counts as none, and the transition then needs a condition.
    if (auto e = t.find("exitTime"); e != t.end() && !e->is_null())
      transition.exitTime = NumberAt<float>(*e, "transition from \"" + from + "\" \"exitTime\"");
    for (const Json& c : t.value("conditions", Json::array()))
      transition.conditions.push_back(ReadCondition(controller, c.get<std::string>()));
    if (!transition.exitTime && transition.conditions.empty())
      throw std::runtime_error("a transition from \"" + from + "\" needs an exit time or a condition");
    layer.transitions.push_back(std::move(transition));
  }
  return layer;
}

// std::less<> lets Load search with a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  return cache;
}

}  // namespace

// With duplicate names the first state wins.
int AnimatorLayer::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(
    const Json& data, std::string name,
    const std::function<std::shared_ptr<const AnimationClip>(std::string_view)>& clips) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::move(name);
  // Kept in a local because items() only refers to the object it walks, which must outlive the
  // loop.
  const Json parameters = data.value("parameters", Json::object());
  for (const auto& [parameter, type] : parameters.items()) {
    const std::string t = type.get<std::string>();
    if (t != "trigger" && t != "bool") throw std::runtime_error("parameter \"" + parameter + "\" has unknown type " + t);
    controller->parameters.push_back(
        {parameter, t == "bool" ? AnimatorParameter::Type::Bool : AnimatorParameter::Type::Trigger});
  }
  for (const Json& layer : data.at("layers")) controller->layers.push_back(ReadLayer(*controller, layer, clips));
  if (controller->layers.empty()) throw std::runtime_error("a controller needs a layer");
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const auto file = Files::AssetsPath() / "Animation" / (std::string(name) + ".controller.json");
  std::shared_ptr<const AnimatorController> controller;
  try {
    auto text = Files::ReadAll(file);
    if (!text) throw std::runtime_error("cannot read the file");
    controller = FromJson(Json::parse(*text), std::string(name));
  } catch (const std::exception& e) {
    Log::Error("Animator controller " + file.string() + ": " + e.what());
    return nullptr;
  }
  // Reached only on success: a failed load is not remembered, so the next call reads the file
  // again.
  cache.emplace(std::string(name), controller);
  return controller;
}

// Controllers still held elsewhere live on through their shared_ptr; later loads read the file
// anew.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace platform
