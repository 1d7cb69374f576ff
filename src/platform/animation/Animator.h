#pragma once
// Plays an animator controller (assets/Animation/<controller>.controller.json) on its
// object and the objects below it.
//
// The animator binds on first use: it resolves every property its clips key and records
// their values then, the bound pose. Each frame, after LateUpdate, it advances on scaled
// time (or unscaled, with updateMode UnscaledTime) times `speed` times the state's speed,
// takes the transitions that are due, writes the pose of the playing states and calls the
// events their clips passed, each in the step its time falls in. Entering a state puts the
// properties that its clip leaves alone back to the bound pose. Disabling the animator
// stops it; enabling it again starts over from the default states.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

struct AnimatorStateInfo {
  std::string layerName;
  std::string name;
  float normalizedTime = 0;  // plays so far: 1.5 is half way through the second
  float length = 0;          // seconds of one play
  float speed = 1;
  bool loop = false;
  // "Idle" or "Base Layer.Idle".
  bool IsName(std::string_view state) const;
};

class Animator : public Component {
 public:
  std::string controller;  // change it, then Rebind()
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Starts `state` at `normalizedTime` on `layer` (-1: the first layer that has it); its
  // events at that very time still fire.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  int layerCount();
  // Puts every animated property back to the bound pose, clears the parameters, binds
  // again and restarts every layer at its default state.
  void Rebind();

  // The animator system's step: `deltaTime` seconds of this animator's update mode.
  void Step(double deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(ClassBuilder<Animator>& c);

  // Reads the controller (and its clips) that every animator under `root` names, asleep ones
  // included, so none is read at its first use; for a scene's load.
  static void ReadAhead(const GameObject& root);
  // Binds every animator under `root`, asleep ones included, to its targets now, so none
  // looks them up at its first play; the pose it restores is still taken then, once the
  // object is laid out where it wakes. For objects made ahead.
  static void BindAhead(GameObject& root);

 private:
  struct Binding {
    std::optional<AnimatedProperty> property;  // empty: nothing there takes it
    float boundValue = 0;
    const std::string* path = nullptr;  // the curve's, kept alive by data_
    std::weak_ptr<GameObject> target;   // what the path led to
  };
  struct StateBinding {
    std::vector<int> curves;   // a binding per curve of the clip, -1 when unbound
    std::vector<int> restore;  // bindings the layer animates but this clip does not
  };
  struct LayerPlay {
    int state = 0;
    double time = 0;     // seconds into the state, at the state's speed
    bool fresh = true;   // the next step still fires the events at `time` itself
    std::vector<StateBinding> states;
  };
  struct DueEvent {
    double at;
    const AnimationEvent* event;
  };

  bool Ready();  // binds when needed; false without a controller
  // Finds what each curve animates; `takePose` also takes the pose and restarts.
  void Bind(bool takePose);
  // Whether binding again would find what the bindings hold: the same controller, and
  // every curve's path leads to the object it led to, which still takes its property.
  bool StillBound();
  void TakePose();  // the bound pose is what the targets hold now
  void Enter(LayerPlay& layer, int state, double time);
  void Restart();
  const AnimatorTransition* DueNow(const AnimatorLayer& data, const LayerPlay& layer) const;
  bool Holds(const AnimatorTransition& t) const;
  void Take(const AnimatorTransition& t, LayerPlay& layer);
  void StepLayer(const AnimatorLayer& data, LayerPlay& layer, double deltaTime, std::vector<DueEvent>& due);
  void CollectEvents(const AnimatorState& state, double from, double to, bool inclusive, std::vector<DueEvent>& due) const;
  void WritePose(const AnimatorLayer& data, const LayerPlay& layer);
  void Fire(const AnimationEvent& event);
  int Parameter(std::string_view name, AnimatorParameter::Type type, const char* what);

  std::shared_ptr<const AnimatorController> data_;
  std::string boundController_;
  bool bound_ = false;
  bool posed_ = false;  // the bindings hold the bound pose
  std::vector<Binding> bindings_;
  std::vector<LayerPlay> layers_;
  std::vector<bool> parameters_;
};

}  // namespace platform
