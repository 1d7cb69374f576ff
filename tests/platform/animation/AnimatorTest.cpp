/*
 * Drives an animator frame by frame through small JSON clips and a controller, then compares
 * transforms, events heard and the reported state with values worked out by hand. The actor
 * fixture writes the assets, builds an actor with an arm and a hand and names the controller, but
 * runs no frame, so a test can still change the setup before the first play. Clip events reach the
 * listener by method name, and it stamps them with the frame number, so one list proves both order
 * and timing. Steps of an eighth of a second are exact in binary, so boundary times are hit
 * precisely.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "AnimationFixture.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/files/Files.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/ObjectData.h"

using namespace platform;
using testing_support::AnimationTest;

namespace {

// Notes each event it receives with the frame it came in.
class Listener : public Component {
 public:
  // A string event "half" received in frame 4 is kept as "half@4".
  void Note(std::string what) { heard.push_back(what + "@" + std::to_string(Time::frameCount())); }
  void Mark() { Note("mark"); }
  void Fail() { throw std::runtime_error("listener broke"); }
  // Clips name their functions as text, so a method must be registered here to be callable from an
  // event.
  static void Reflect(ClassBuilder<Listener>& c) {
    c.Method("Note", &Listener::Note).Method("Mark", &Listener::Mark).Method("Fail", &Listener::Fail);
  }
  // In order of arrival over all frames; tests clear it to look at a later stretch alone.
  std::vector<std::string> heard;
};

class AnimatorTest : public AnimationTest {
 protected:
  AnimatorTest() {
    // Bob: 1 s loop moving x 0 → 2 and back, turning the child "Arm" and hiding "Arm/Hand"
    // half way. Wave: 0.5 s once, growing the arm, with events.
    Asset("Animation", "Bob.anim.json", R"({"loop": true, "curves": [
        {"path": "", "property": "position.x", "keys": [[0, 0], [0.5, 2], [1, 0]]},
        {"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "Arm/Hand", "property": "active", "keys": [[0, true], [0.5, false], [1, false]]}],
      "events": [{"time": 0, "function": "Note", "string": "start"},
                 {"time": 0.5, "function": "Note", "string": "half"},
                 {"time": 1, "function": "Note", "string": "end"}]})");
    Asset("Animation", "Wave.anim.json", R"({"curves": [
        {"path": "Arm", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [2, 3, 1]]]}],
      "events": [{"time": 0.25, "function": "Mark"}]})");
    // Down has no clip and leaves only on Alive, while Wave leaves for Bob by time alone.
    Asset("Animation", "Actor.controller.json", R"({
      "parameters": {"Wave": "trigger", "Down": "trigger", "Alive": "bool"},
      "layers": [{"name": "Base Layer", "defaultState": "Bob",
        "states": [{"name": "Bob", "clip": "Bob"}, {"name": "Wave", "clip": "Wave"}, {"name": "Down"}],
        "transitions": [
          {"from": "Bob", "to": "Wave", "conditions": ["Wave"]},
          {"from": "Wave", "to": "Bob", "exitTime": 1},
          {"from": "Any", "to": "Down", "conditions": ["Down"]},
          {"from": "Down", "to": "Bob", "conditions": ["Alive"]}]}]})");

    actor = world().CreateObject("Actor");
    arm = world().CreateObject("Arm", &actor->transform());
    hand = world().CreateObject("Hand", &arm->transform());
    // x = 7 lies outside Bob's 0 to 2 range, so a restored x cannot be mistaken for a keyed one.
    actor->transform().localPosition = {7, 1, 0};  // the bound pose
    arm->transform().localScale = {1.5f, 1.5f, 1};
    listener = actor->AddComponent<Listener>();
    animator = actor->AddComponent<Animator>();
    animator->controller = "Actor";
  }

  float X() const { return actor->transform().localPosition.x; }
  AnimatorStateInfo State() { return animator->GetCurrentAnimatorStateInfo(0); }

  // Created in the world and not deleted here; the tests only borrow them.
  GameObject *actor, *arm, *hand;
  Listener* listener;
  Animator* animator;
};

}  // namespace

// At 0.25 s x is halfway from 0 to 2 and the arm has turned a quarter of 90 degrees, 22.5.
// Normalized time keeps the finished rounds in its whole part: 1.25 is a quarter into the second
// round, where x is 1 and the hand is shown again.
TEST_F(AnimatorTest, DefaultStateKeysTheObjectAndItsChildrenOverTime) {
  Play(0.25);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles.z, 22.5f);
  EXPECT_TRUE(hand->activeSelf());
  Play(0.25);
  EXPECT_FALSE(hand->activeSelf());  // flags step
  EXPECT_TRUE(State().IsName("Bob"));
  EXPECT_TRUE(State().IsName("Base Layer.Bob"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
  Play(0.75);  // the loop goes on: 1.25
  EXPECT_FLOAT_EQ(State().normalizedTime, 1.25f);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_TRUE(hand->activeSelf());
}

// A step takes in its end time. Frame 4 ends at 0.5 and hears the half event there; frame 8 ends
// at 1 and hears the end of one round before the start of the next, though both fall on that
// instant.
TEST_F(AnimatorTest, EventsFireInTheStepTheirTimeFallsIn) {
  Play(1.125);  // frames 1..9 of 0.125 s
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start@1", "half@4", "end@8", "start@8"}));
  listener->heard.clear();
  // These two frames run from 1.125 to 1.725. The half event of the second round lies at 1.5, so
  // it is heard once, in frame 11.
  engine().Frame(0.3);  // 1.125 → 1.425: nothing; then one frame over the half and more
  engine().Frame(0.3);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"half@11"}));
}

TEST_F(AnimatorTest, SpeedScalesTheStateTime) {
  // Each 0.125 s frame now moves the state by 0.25 s, so the half event comes in frame 2 instead
  // of 4.
  animator->speed = 2;
  Play(0.25);
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start@1", "half@2"}));
}

TEST_F(AnimatorTest, TriggerLeadsToAStateThatLeavesAtItsExitTimeExactly) {
  Play(0.25);
  animator->SetTrigger("Wave");
  engine().Frame(0.125);  // the trigger is taken at once and the whole step plays in Wave
  EXPECT_TRUE(State().IsName("Wave"));
  // Wave lasts 0.5 s, so 0.125 s is a quarter of it, and the arm's x scale has gone a quarter of
  // the way from 1 to 2.
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(X(), 7);  // Wave does not key x: back to the bound pose
  EXPECT_FLOAT_EQ(arm->transform().localScale.x, 1.25f);
  engine().Frame(0.125);
  EXPECT_EQ(listener->heard.back(), "mark@4");
  // Only 0.25 s of this step still fit into Wave. The rest goes to Bob, whose time-0 event is
  // therefore heard in this same frame.
  engine().Frame(0.3125);  // 0.25 + 0.3125: exits at 0.5, the last 0.0625 s play in Bob
  EXPECT_TRUE(State().IsName("Bob"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.0625f);
  EXPECT_EQ(listener->heard.back(), "start@5");
  EXPECT_FLOAT_EQ(arm->transform().localScale.x, 1.5f);  // Bob leaves the scale alone
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesWhateverPlaysAndTriggersAreUsedUp) {
  animator->SetTrigger("Wave");
  Play(0.125);
  // Wave has no transition of its own for this trigger; the one from Any takes it out in the next
  // frame.
  animator->SetTrigger("Down");
  Play(0.125);
  EXPECT_TRUE(State().IsName("Down"));
  // A trigger still set would let the Any transition enter Down again and put its time back.
  // Instead 0.125 + 0.5 s add up to 0.625, as a state without a clip counts as one second long.
  Play(0.5);
  EXPECT_TRUE(State().IsName("Down"));  // used up: no restart
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.625f);
  animator->SetBool("Alive", true);
  Play(0.125);
  EXPECT_TRUE(State().IsName("Bob"));
  animator->SetTrigger("Wave");
  // Withdrawn before a frame could act on it, so the transition to Wave is not taken.
  animator->ResetTrigger("Wave");
  Play(0.125);
  EXPECT_TRUE(State().IsName("Bob"));
}

TEST_F(AnimatorTest, PlayStartsAStateAtANormalizedTimeWithTheEventsThere) {
  Play(0.125);
  // Play changes the reported state at once, but the pose and the events wait for the next frame.
  animator->Play("Bob", 0, 0.5f);
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
  listener->heard.clear();
  // A step of zero length still poses and fires the event lying exactly at the start time; x is at
  // its 0.5 s key.
  engine().Frame(0);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"half@2"}));
  animator->Play("Wave", -1, 0.5f);
  EXPECT_TRUE(State().IsName("Wave"));
  // An unknown state is logged, not thrown.
  animator->Play("Nowhere");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(AnimatorTest, RebindPutsTheBoundPoseBackAndStartsOver) {
  animator->SetTrigger("Wave");
  // Three frames bring Wave to 0.375 of its 0.5 s, short of the exit that would lead back to Bob
  // without any rebind.
  Play(0.375);
  ASSERT_TRUE(State().IsName("Wave"));
  // No frame runs before the checks: Rebind itself writes the pose back and selects the default
  // state at time 0.
  animator->Rebind();
  EXPECT_FLOAT_EQ(X(), 7);
  EXPECT_FLOAT_EQ(arm->transform().localScale.y, 1.5f);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles.z, 0);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_TRUE(State().IsName("Bob"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0);
}

// A panel shown again keys what its paths lead to now: an object put in another's place, and
// one that was missing when it last bound.
TEST_F(AnimatorTest, RebindKeysWhatItsPathsLeadToNow) {
  Play(0.25);
  // Paths are matched against object names, so "Arm" now leads to the new child only. The old
  // binding lasts until Rebind looks the paths up again.
  arm->name = "Old";
  GameObject* newArm = world().CreateObject("Arm", &actor->transform());
  GameObject* newHand = world().CreateObject("Hand", &newArm->transform());
  animator->Rebind();
  Play(0.25);
  EXPECT_FLOAT_EQ(newArm->transform().localEulerAngles.z, 22.5f);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles.z, 0);  // put back by the rebind, then left
  // This rebind finds nothing at Arm/Hand, and the one after the name is back must pick the object
  // up again. At 0.75 s Bob has kept the hand hidden since 0.5.
  newHand->name = "Away";
  animator->Rebind();
  newHand->name = "Hand";
  animator->Rebind();
  Play(0.75);
  EXPECT_FALSE(newHand->activeSelf());
}

TEST_F(AnimatorTest, ReEnablingStartsFromTheDefaultState) {
  animator->SetTrigger("Wave");
  Play(0.25);
  animator->enabled(false);
  // Wave had played 0.25 of its 0.5 s; the two frames run while disabled add nothing.
  Play(0.25);
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);  // stopped where it was
  animator->enabled(true);
  EXPECT_TRUE(State().IsName("Bob"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0);
}

// Read ahead, a sleeping animator's controller and clips are there at its first use, their
// files gone since.
TEST_F(AnimatorTest, ControllersReadAheadNeedNoFileAtFirstUse) {
  // Asleep before any frame has run, the animator has loaded nothing by playing. The reading ahead
  // must come before the folder is deleted, as the first play finds no file.
  actor->SetActive(false);
  Animator::ReadAhead(*actor);
  std::filesystem::remove_all(Files::AssetsPath() / "Animation");
  actor->SetActive(true);
  Play(0.25);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles.z, 22.5f);
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "Actor"));
}

// Bound ahead while asleep, an animator keys what it found then, and restores the pose its
// targets hold at its first play (a panel made ahead is laid out where it wakes, in between).
TEST_F(AnimatorTest, BoundAheadItKeysWhatItFoundAndRestoresThePoseOfItsFirstPlay) {
  actor->SetActive(false);
  // Binding settles which objects the paths lead to, but not yet the pose to restore: the arm's
  // scale is 1.5 here and 2.5 by the first play, and 2.5 is what counts.
  Animator::BindAhead(*actor);
  arm->name = "Renamed";                          // looked up already
  arm->transform().localScale = {2.5f, 2.5f, 1};  // after the binding, before the first play
  actor->SetActive(true);
  Play(0.25);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles.z, 22.5f);
  EXPECT_FLOAT_EQ(arm->transform().localScale.y, 2.5f);  // Bob restores the arm's scale
  animator->SetTrigger("Wave");
  Play(0.375);
  animator->Rebind();
  EXPECT_FLOAT_EQ(arm->transform().localScale.y, 2.5f);
}

TEST_F(AnimatorTest, AReceiverThatThrowsIsLoggedAndTheOthersStillHear) {
  Asset("Animation", "Loud.anim.json", R"({"events": [{"time": 0, "function": "Fail"},
      {"time": 0, "function": "Note", "string": "after"}, {"time": 0, "function": "Nobody"}]})");
  Asset("Animation", "Loud.controller.json", R"({"layers": [{"states": [{"name": "S", "clip": "Loud"}]}]})");
  // Replaces "Actor" before the first frame. The layer names no default state, so its single state
  // is the one that plays.
  animator->controller = "Loud";
  Play(0.125);
  // All three events lie at time 0. The exception from Fail is caught and logged without stopping
  // the step, so Note still arrives, and a function no component registers gives an error of its
  // own.
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "listener broke"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Nobody"));
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"after@1"}));
}

// Each case writes one faulty file and expects a null result, with both the message and the file
// name in the error log.
TEST_F(AnimationTest, BadAnimationDataIsReportedWithItsFile) {
  struct Case {
    const char* file;
    const char* json;
    const char* message;
  };
  // 1e39 is beyond the largest float, about 3.4e38, and 1e20 beyond an int. Both are valid JSON
  // numbers, so they can only be refused when converted for their field.
  const Case cases[] = {
      {"Odd.anim.json", R"({"curves": [{"property": "wobble", "keys": [[0, 1]]}]})", "wobble"},
      {"NoExit.controller.json", R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
       "exit time or a condition"},
      {"Lost.controller.json", R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})", "no state \"B\""},
      {"Param.controller.json", R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": ["Go"]}]}]})",
       "no parameter \"Go\""},
      // Numbers of the wrong type, or too large for their field, name the field.
      {"Soon.anim.json", R"({"curves": [{"property": "alpha", "keys": [["soon", 1]]}]})",
       "key of \"alpha\", time: a number was expected, not string"},
      {"Huge.anim.json", R"({"curves": [{"property": "scale", "keys": [[0, [1, 1e300]]]}]})",
       "key of \"scale.y\", value: number out of range"},
      {"Long.anim.json", R"({"length": 1e39})", "clip \"length\": number out of range"},
      {"Fast.controller.json", R"({"layers": [{"states": [{"name": "A", "speed": 1e39}]}]})",
       "state \"A\" \"speed\": number out of range"},
      {"Late.controller.json",
       R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": "end"}]}]})",
       "transition from \"A\" \"exitTime\": a number was expected, not string"},
      {"Far.skel.json", R"({"bones": [{"name": "root", "x": "far"}]})",
       "bone \"root\" \"x\": a number was expected, not string"},
      {"Count.skel.json", R"({"bones": [{"name": "root"}], "events": {"step": {"int": 1e20}}})",
       "event \"step\" \"int\": number out of range"},
      {"Spin.skel.json", R"({"bones": [{"name": "root"}], "animations": {"spin": {"bones": {"root": {"rotate": [[0, 1e39]]}}}}})",
       "animation \"spin\" bone \"root\" rotate value: number out of range"},
  };
  for (const Case& c : cases) {
    const std::string file = c.file;
    // Loaders take the bare name: "Odd.anim.json" is loaded as "Odd". The full ending decides the
    // folder and the loader.
    const std::string name = file.substr(0, file.find('.'));
    if (file.ends_with(".skel.json")) {
      Asset("Skeletons", file, c.json);
      EXPECT_EQ(SkeletonData::Load(name), nullptr) << file;
    } else {
      Asset("Animation", file, c.json);
      if (file.ends_with(".anim.json")) EXPECT_EQ(AnimationClip::Load(name), nullptr) << file;
      else EXPECT_EQ(AnimatorController::Load(name), nullptr) << file;
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Error, c.message)) << file;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, file)) << file;
  }
}

// Halfway, red has gone from 1 to 0.5 and green from 1 to 0.75. The alpha curve names TextMesh as
// its component, so the sprite's alpha stays 1.
TEST_F(AnimationTest, ClipsKeyTheColourAndAlphaOfRenderers) {
  Asset("Animation", "Tint.anim.json", R"({"curves": [
      {"path": "", "property": "color", "keys": [[0, [1, 1, 1]], [1, [0, 0.5, 1]]]},
      {"path": "", "property": "alpha", "component": "TextMesh", "keys": [[0, 1], [1, 0]]}]})");
  Asset("Animation", "Tint.controller.json", R"({"layers": [{"states": [{"name": "S", "clip": "Tint"}]}]})");
  GameObject* go = world().CreateObject("tinted");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  auto* text = go->AddComponent<TextMesh>();
  go->AddComponent<Animator>()->controller = "Tint";
  Play(0.5);
  EXPECT_EQ(sprite->color, (Color{0.5f, 0.75f, 1, 1}));
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_EQ(text->color.r, 1);  // the colour went to the first that takes it
}

TEST_F(AnimatorTest, ComponentsComeFromSceneDataByName) {
  // The prefab data gives component types by name, so they must be registered before it is
  // instantiated.
  RegisterAnimationComponents();
  GameObject* made = InstantiatePrefab(world(), Json::parse(R"({"name": "Made", "components": [
      {"type": "Animator", "fields": {"controller": "Actor", "speed": 0.5, "updateMode": 2}},
      {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": "None", "AnimationName": "run", "loop": true,
                                                "timeScale": 2, "pixelsPerUnit": 50}}],
      "children": [{"name": "Arm"}]})"), nullptr, "test");
  auto* a = made->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->controller, "Actor");
  EXPECT_FLOAT_EQ(a->speed, 0.5f);
  EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
  auto* s = made->GetComponent<SkeletonAnimation>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->AnimationName, "run");
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, 50);
  // Half speed turns 0.5 s into 0.25 s of Bob's one second. The made object has an Arm but no Hand
  // and no listener, and the state plays on regardless.
  Play(0.5);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Bob"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}
