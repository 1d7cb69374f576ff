/*
 * Runs a controller's state machine, one current state per layer, and writes the clips of those
 * states into the bound objects. Bind resolves curves to getters and setters, TakePose records the
 * values the objects have at rest, and Restart enters the default states. Playing, parameter and
 * query calls go through Ready, which does that work on first use or after controller changes.
 * Step moves the layers, writes their poses in order and then fires the events passed. Layers
 * share parameters_, and states refer to bindings_ by index.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "platform/animation/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
// A ring of states that leave at once must not hold up the frame.
constexpr int kMaxTransitionsPerStep = 8;
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view state) const {
  if (state == name) return true;
  // Also takes the layer-qualified form: state "Idle" on layer "Base" answers to "Base.Idle". The
  // size test comes first, so the index of the dot is in range.
  return state.size() == layerName.size() + 1 + name.size() && state.starts_with(layerName) &&
         state[layerName.size()] == '.' && state.ends_with(name);
}

void Animator::Reflect(ClassBuilder<Animator>& c) {
  c.Field("controller", &Animator::controller).Field("speed", &Animator::speed).Field("updateMode", &Animator::updateMode);
}

void Animator::OnEnable() {
  Engine::Current().System<AnimatorSystem>().Add(this);
  // Switching back on returns to the default states but keeps the recorded rest values. A first
  // enable, or one after BindAhead, has no pose yet and leaves this to Ready.
  if (bound_ && posed_ && data_) Restart();
}

void Animator::OnDisable() { Engine::Current().System<AnimatorSystem>().Remove(this); }

void Animator::ReadAhead(const GameObject& root) {
  for (const Animator* animator : root.GetComponentsInChildren<Animator>(true))
    if (!animator->controller.empty()) AnimatorController::Load(animator->controller);  // kept in its cache
}

void Animator::BindAhead(GameObject& root) {
  // No pose is taken here, so values that code sets before first use still become the rest pose.
  for (Animator* animator : root.GetComponentsInChildren<Animator>(true))
    if (!animator->bound_ || animator->boundController_ != animator->controller) animator->Bind(false);
}

bool Animator::Ready() {
  if (!bound_ || boundController_ != controller) Bind(true);
  else if (!posed_) TakePose();
  return data_ != nullptr;
}

void Animator::Bind(bool takePose) {
  bound_ = true;
  posed_ = false;
  boundController_ = controller;
  data_ = controller.empty() ? nullptr : AnimatorController::Load(controller);
  bindings_.clear();
  layers_.clear();
  if (!data_) {
    // Marking the pose as taken stops Ready from loading a bad controller again on each call; a
    // changed name or a Rebind tries anew.
    posed_ = true;
    return;
  }

  std::map<std::string, int> known;  // path, property and component → binding
  for (const AnimatorLayer& layer : data_->layers) {
    LayerPlay play;
    play.states.resize(layer.states.size());
    std::vector<int> animated;
    for (size_t s = 0; s < layer.states.size(); ++s) {
      if (!layer.states[s].clip) continue;
      for (const AnimationCurve& curve : layer.states[s].clip->curves) {
        // Layers and states that key the same thing share one binding. Its index is the size of
        // bindings_ before the push, so an added key must push exactly once, even when no target
        // was found.
        auto [it, added] = known.try_emplace(curve.path + '\n' + curve.property + '\n' + curve.component,
                                             static_cast<int>(bindings_.size()));
        if (added) {
          Binding b;
          Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
          // Borrowed from a clip that data_ keeps alive, so bindings_ must be cleared whenever
          // data_ changes.
          b.path = &curve.path;
          if (target) b.target = target->gameObject()->weak_from_this();
          if (target) b.property = BindProperty(*target->gameObject(), curve.property, curve.component);
          if (target && !b.property)
            Log::Error("Animator on \"" + gameObject()->name + "\": nothing at \"" + curve.path + "\" takes " +
                       curve.property);
          bindings_.push_back(std::move(b));
        }
        // Position i here matches clip->curves[i], which WritePose depends on, so repeated curves
        // are not merged.
        play.states[s].curves.push_back(it->second);
        if (std::find(animated.begin(), animated.end(), it->second) == animated.end()) animated.push_back(it->second);
      }
    }
    // Lists what other states of the layer animate and this one does not. If Idle keys alpha and
    // Hit keys scale.x, entering Idle puts scale.x back.
    for (StateBinding& state : play.states)
      for (int b : animated)
        if (std::find(state.curves.begin(), state.curves.end(), b) == state.curves.end()) state.restore.push_back(b);
    layers_.push_back(std::move(play));
  }
  if (takePose) TakePose();
}

void Animator::TakePose() {
  for (Binding& b : bindings_)
    if (b.property && b.property->Valid()) b.boundValue = b.property->get();
  posed_ = true;
  // Enter writes boundValue back to the objects, so the values must have been read first.
  if (data_) Restart();
}

void Animator::Restart() {
  parameters_.assign(data_->parameters.size(), false);
  for (size_t l = 0; l < layers_.size(); ++l) Enter(layers_[l], data_->layers[l].defaultState, 0);
}

void Animator::Enter(LayerPlay& layer, int state, double time) {
  layer.state = state;
  layer.time = time;
  // Lets an event at the entry time itself fire on the next step.
  layer.fresh = true;
  // Without this, what the state before had animated would stay at its last value.
  for (int b : layer.states[state].restore)
    if (const Binding& binding = bindings_[b]; binding.property && binding.property->Valid())
      binding.property->set(binding.boundValue);
}

bool Animator::StillBound() {
  if (!bound_ || !data_ || boundController_ != controller || AnimatorController::Load(controller) != data_) return false;
  for (const Binding& b : bindings_) {
    // One curve without a target is enough to force a full Bind, which gives an object added since
    // then a chance to be found.
    if (!b.property || !b.property->Valid()) return false;
    const std::shared_ptr<GameObject> target = b.target.lock();
    Transform* now = b.path->empty() ? transform() : transform()->Find(*b.path);
    if (!target || !now || now->gameObject() != target.get()) return false;
  }
  return true;
}

void Animator::Rebind() {
  // Animated values go back to rest first; otherwise the pose taken below would record them as the
  // rest values.
  if (posed_)
    for (const Binding& b : bindings_)
      if (b.property && b.property->Valid()) b.property->set(b.boundValue);
  // A panel shown again has the same targets: looking each up again is most of a show's cost.
  if (StillBound()) TakePose();
  else Bind(true);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!Ready()) return;
  for (size_t l = 0; l < layers_.size(); ++l) {
    // A negative layer searches all of them, and the first with that state wins.
    if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
    const int index = data_->layers[l].FindState(state);
    if (index < 0) continue;
    // A normalizedTime of 0.5 in a state of length 2 starts at 1 second. The clip's pose is
    // written by the next Step.
    Enter(layers_[l], index, normalizedTime * data_->layers[l].states[index].length());
    return;
  }
  Log::Error("Animator on \"" + gameObject()->name + "\" has no state \"" + std::string(state) + "\" to play");
}

// Gives the index into parameters_, or -1 when there is no controller, the name is unknown or its
// type differs; callers must test it before indexing. The log names the calling method through
// what.
int Animator::Parameter(std::string_view name, AnimatorParameter::Type type, const char* what) {
  if (!Ready()) return -1;
  const int index = data_->FindParameter(name);
  if (index >= 0 && data_->parameters[index].type == type) return index;
  Log::Error(std::string(what) + ": animator on \"" + gameObject()->name + "\" has no such parameter \"" +
             std::string(name) + "\"");
  return -1;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger is called or the
// animator restarts.
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameter::Type::Trigger, "SetTrigger"); i >= 0) parameters_[i] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameter::Type::Trigger, "ResetTrigger"); i >= 0) parameters_[i] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameter::Type::Bool, "SetBool"); i >= 0) parameters_[i] = value;
}

bool Animator::GetBool(std::string_view name) {
  const int i = Parameter(name, AnimatorParameter::Type::Bool, "GetBool");
  return i >= 0 && parameters_[i];
}

int Animator::layerCount() { return Ready() ? static_cast<int>(layers_.size()) : 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  if (!Ready() || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return {};
  const AnimatorLayer& data = data_->layers[layer];
  const LayerPlay& play = layers_[layer];
  const AnimatorState& state = data.states[play.state];
  const float length = state.length();
  // Not wrapped: 5 seconds into a looping state of length 2 reads 2.5. A state of no length reads
  // 1 once time has passed.
  const float normalized = length > 0 ? static_cast<float>(play.time / length) : play.time > 0 ? 1.0f : 0.0f;
  return {data.name, state.name, normalized, length, state.speed, state.clip && state.clip->loop};
}

bool Animator::Holds(const AnimatorTransition& t) const {
  return std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const AnimatorCondition& c) { return parameters_[c.parameter] == c.value; });
}

const AnimatorTransition* Animator::DueNow(const AnimatorLayer& data, const LayerPlay& layer) const {
  const double length = data.states[layer.state].length();
  auto due = [&](const AnimatorTransition& t) {
    // exitTime is a fraction of the state's length: 0.75 of 2 seconds is due from 1.5 on.
    return Holds(t) && (!t.exitTime || layer.time >= *t.exitTime * length);
  };
  for (const AnimatorTransition& t : data.transitions) {
    if (t.from != AnimatorTransition::kAnyState || !due(t)) continue;
    // A bool that stays true must not restart the state it leads to every frame.
    const bool byTrigger = std::any_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
      return data_->parameters[c.parameter].type == AnimatorParameter::Type::Trigger;
    });
    if (t.to != layer.state || byTrigger) return &t;
  }
  for (const AnimatorTransition& t : data.transitions)
    if (t.from == layer.state && due(t)) return &t;
  return nullptr;
}

void Animator::Take(const AnimatorTransition& t, LayerPlay& layer) {
  // Triggers are used up here, and as layers step in order, a later layer no longer sees one that
  // an earlier layer took.
  for (const AnimatorCondition& c : t.conditions)
    if (data_->parameters[c.parameter].type == AnimatorParameter::Type::Trigger) parameters_[c.parameter] = false;
  Enter(layer, t.to, 0);
}

void Animator::StepLayer(const AnimatorLayer& data, LayerPlay& layer, double deltaTime, std::vector<DueEvent>& due) {
  double left = deltaTime;
  for (int hops = 0;;) {
    if (hops < kMaxTransitionsPerStep)
      if (const AnimatorTransition* now = DueNow(data, layer)) {
        Take(*now, layer);
        ++hops;
        continue;
      }
    const AnimatorState& state = data.states[layer.state];
    const double rate = state.speed;
    const double target = layer.time + left * rate;

    // The first exit point this step passes leaves the state right there; the rest of the
    // step plays in the next one.
    const AnimatorTransition* exit = nullptr;
    double exitAt = 0;
    if (hops < kMaxTransitionsPerStep && rate > 0)
      for (const AnimatorTransition& t : data.transitions) {
        if (t.from != layer.state || !t.exitTime) continue;
        const double at = *t.exitTime * state.length();
        // Exit points at or before layer.time were already offered to DueNow. Of the rest the
        // earliest wins, and on a tie the one listed first.
        if (at > layer.time && at <= target && (!exit || at < exitAt) && Holds(t)) {
          exit = &t;
          exitAt = at;
        }
      }
    if (exit) {
      CollectEvents(state, layer.time, exitAt, layer.fresh, due);
      // Back to seconds before the state's speed, as the next state has its own: from 0.9 at rate
      // 2, an exit at 1.5 uses 0.3, so 0.5 leaves 0.2.
      left -= (exitAt - layer.time) / rate;
      Take(*exit, layer);
      ++hops;
      continue;
    }
    CollectEvents(state, layer.time, target, layer.fresh, due);
    layer.time = target;
    layer.fresh = false;
    return;
  }
}

void Animator::CollectEvents(const AnimatorState& state, double from, double to, bool inclusive,
                             std::vector<DueEvent>& due) const {
  if (!state.clip || state.clip->events.empty() || to < from) return;
  const AnimationClip& clip = *state.clip;
  auto passed = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
  const size_t first = due.size();
  for (const AnimationEvent& e : clip.events) {
    // A looping clip of no length is handled as a single play, since stepping by its length would
    // never end.
    if (!clip.loop || clip.length <= 0) {
      if (passed(e.time)) due.push_back({e.time, &e});
      continue;
    }
    // Once in every play: at e.time, length + e.time, ...
    for (double at = std::max(0.0, std::floor((from - e.time) / clip.length)) * clip.length + e.time; at <= to;
         at += clip.length)
      if (passed(at)) due.push_back({at, &e});
  }
  // At one instant, the end of a play comes before the start of the next.
  std::stable_sort(due.begin() + first, due.end(), [](const DueEvent& a, const DueEvent& b) {
    // With length 2, an event at 2 and the next play's event at 0 both fall on 2; the larger event
    // time goes first.
    return a.at < b.at || (a.at == b.at && a.event->time > b.event->time);
  });
}

void Animator::WritePose(const AnimatorLayer& data, const LayerPlay& layer) {
  const AnimatorState& state = data.states[layer.state];
  if (!state.clip) return;
  const AnimationClip& clip = *state.clip;
  const double time = std::max(0.0, layer.time);
  const float at = static_cast<float>(clip.loop && clip.length > 0 ? std::fmod(time, clip.length)
                                                                   : std::min<double>(time, clip.length));
  const std::vector<int>& curves = layer.states[layer.state].curves;
  for (size_t i = 0; i < curves.size(); ++i)
    if (const Binding& b = bindings_[curves[i]]; b.property && b.property->Valid())
      b.property->set(clip.curves[i].Evaluate(at));
}

void Animator::Fire(const AnimationEvent& event) {
  bool received = false;
  const auto components = gameObject()->Components();  // a receiver may add components
  for (const auto& c : components) {
    const MethodInfo* method = c->Class().FindMethod(event.function);
    if (!method) continue;
    received = true;
    // A receiver that throws is reported, and the remaining components are still called.
    try {
      method->call(*c, event.stringParameter);
    } catch (const std::exception& e) {
      World::ReportError(c.get(), "animation event " + event.function, e.what());
    }
  }
  if (!received)
    Log::Error("Animation event \"" + event.function + "\" on \"" + gameObject()->name + "\" has no receiver");
}

void Animator::Step(double deltaTime) {
  if (!Ready()) return;
  std::vector<DueEvent> due;
  const double scaled = deltaTime * speed;
  for (size_t l = 0; l < layers_.size(); ++l) StepLayer(data_->layers[l], layers_[l], scaled, due);
  // Needs its own pass: Enter writes rest values, which would otherwise wipe what an earlier layer
  // had just posed.
  for (size_t l = 0; l < layers_.size(); ++l) WritePose(data_->layers[l], layers_[l]);
  // Receivers may play, disable or rebind this animator: the events stay with the clips
  // they came from, and calling stops once the animator is off.
  const auto keep = data_;
  for (const DueEvent& e : due) {
    if (!isActiveAndEnabled()) break;
    Fire(*e.event);
  }
}

}  // namespace platform
