/*
 * Steps a real engine frame by frame to check when component callbacks run, when destroyed objects
 * disappear, what lookups see, how transforms combine, and how errors and messages are handled.
 * Recorder components append to the fixture's shared event list, and tests read it back by label
 * prefix. A fixed step lasts 0.02 s and a frame 1/60 s, so the number of frames already run
 * decides whether the next one includes FixedUpdate.
 */
#include "EngineFixture.h"

using namespace platform;
using testing_support::EngineTest;
using testing_support::Events;

namespace {

// Records every callback as "<label>.<callback>".
class Recorder : public Component {
 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) { Events().push_back(label + "." + what); }
  static void Reflect(ClassBuilder<Recorder>& c) { c.Field("label", &Recorder::label); }
};

class LateRecorder : public Recorder {
 public:
  // Set in the constructor because Awake runs inside AddComponent on an active object, before the
  // caller could change the label.
  LateRecorder() { label = "late"; }
};

// Adds a recorder to its object during its first Update.
class Spawner : public Component {
 public:
  // The flag limits this to one spawn; without it each frame would add another recorder.
  void Update() override {
    if (done) return;
    done = true;
    gameObject()->AddComponent<LateRecorder>();
    Events().push_back("spawned");
  }
  bool done = false;
};

// Keeps the events that start with the prefix and strips it: with "late." the entry "late.Start"
// becomes "Start", and "spawned" is left out. Pass the dot too, or it stays in the result.
std::vector<std::string> Only(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& e : Events())
    if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
  return out;
}

}  // namespace

TEST_F(EngineTest, CallbacksRunInTheWrittenOrder) {
  GameObject* go = world().CreateObject("A");
  go->AddComponent<Recorder>();
  // No frame has run yet: both callbacks happen within AddComponent, while Start waits for a
  // frame.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frames(2);  // 1/60 s frames: the first fixed step falls in frame 2
  // Switching off gives OnDisable at once. The destruction that follows adds only OnDestroy, not a
  // second OnDisable.
  go->SetActive(false);
  world().Destroy(go);
  Frames(1);
  EXPECT_EQ(Only("r."), (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                                  "FixedUpdate", "Update", "LateUpdate", "OnDisable",
                                                  "OnDestroy"}));
}

TEST_F(EngineTest, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdateOrFixedStep) {
  world().CreateObject("A")->AddComponent<Spawner>();
  Frames(1);  // spawns during Update: no LateUpdate for it this frame
  EXPECT_EQ(Only("late."), (std::vector<std::string>{"Awake", "OnEnable"}));
  Frames(1);  // this frame holds a fixed step
  auto late = Only("late.");
  // Guards the two indexed reads below, which would run past the end if the callbacks were
  // missing.
  ASSERT_GE(late.size(), 4u);
  EXPECT_EQ(late[2], "Start");
  EXPECT_EQ(late[3], "FixedUpdate");
}

TEST_F(EngineTest, InactiveObjectsWakeOnlyWhenActivated) {
  GameObject* parent = world().CreateObject("P");
  parent->SetActive(false);
  // The child's own switch is untouched; it sleeps only because its parent is inactive.
  GameObject* child = world().CreateObject("C", &parent->transform());
  child->AddComponent<Recorder>();
  // Three frames add up to 0.05 s, which is two steps with 0.01 s left over. The next frame brings
  // that to about 0.027 s, enough for one step, hence the single FixedUpdate expected below.
  Frames(3);
  EXPECT_TRUE(Events().empty());
  parent->SetActive(true);
  Frames(1);
  EXPECT_EQ(Only("r."),
            (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(EngineTest, DisabledComponentGetsNoCallsAndStartsWhenEnabled) {
  auto* r = world().CreateObject("A")->AddComponent<Recorder>();
  // Disabled before its first frame, so Start is still owed and comes only after the component is
  // enabled again.
  r->enabled(false);
  Frames(2);
  EXPECT_EQ(Only("r."), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
  Events().clear();
  r->enabled(true);
  Frames(1);
  // The third frame of 1/60 s holds a fixed step.
  EXPECT_EQ(Only("r."), (std::vector<std::string>{"OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrame) {
  GameObject* go = world().CreateObject("A");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> handle(go);
  Ref<Recorder> component(r);
  world().Destroy(go);
  EXPECT_TRUE(handle);  // still there for the rest of this frame
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  // Using a reference to a destroyed object throws instead of touching freed memory.
  EXPECT_THROW(handle->SetActive(true), MissingReferenceError);
  EXPECT_EQ(world().Find("A"), nullptr);
}

// Destroyed at once, a tree is gone before the frame goes on: a sleeping one wakes for
// nothing on the way out, an awake one is switched off and destroyed.
TEST_F(EngineTest, DestroyingAtOnceTakesTheWholeTreeBeforeTheFrameGoesOn) {
  GameObject* holder = world().CreateObject("holder");
  holder->SetActive(false);
  // The label can be set after AddComponent here because the parent is inactive and Awake has not
  // run.
  world().CreateObject("asleep", &holder->transform())->AddComponent<Recorder>()->label = "asleep";
  GameObject* awake = world().CreateObject("awake");
  awake->AddComponent<Recorder>();
  Ref<GameObject> handle(holder);
  // No frame runs in this test, so what is checked below must have happened inside these two
  // calls.
  world().DestroyImmediate(holder);
  world().DestroyImmediate(awake);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(Only("asleep.").empty());
  EXPECT_EQ(Only("r."), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
  EXPECT_TRUE(world().Roots().empty());
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = world().CreateObject("A");
  auto* r = go->AddComponent<Recorder>();
  // Given a component rather than an object, Destroy removes that component alone, again at the
  // end of the frame.
  world().Destroy(r);
  Frames(1);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Only("r.").back(), "OnDestroy");
  EXPECT_EQ(world().Find("A"), go);
}

TEST_F(EngineTest, LookupByPathNameAndTagSeesActiveObjectsOnly) {
  GameObject* canvas = world().CreateObject("Canvas");
  GameObject* ui = world().CreateObject("UI", &canvas->transform());
  GameObject* button = world().CreateObject("Button", &ui->transform());
  button->tag = "Player";
  EXPECT_EQ(world().Find("Canvas/UI/Button"), button);
  // A bare name is found at depth too, not just among the roots.
  EXPECT_EQ(world().Find("Button"), button);
  EXPECT_EQ(world().FindWithTag("Player"), button);
  EXPECT_EQ(canvas->transform().Find("UI/Button"), &button->transform());
  EXPECT_EQ(button->Path(), "Canvas/UI/Button");
  // Button's own switch stays on; an inactive ancestor is enough to hide it from the world
  // lookups.
  ui->SetActive(false);
  EXPECT_EQ(world().Find("Canvas/UI/Button"), nullptr);
  EXPECT_EQ(world().FindWithTag("Player"), nullptr);
  EXPECT_NE(canvas->transform().Find("UI/Button"), nullptr);  // transform lookup sees inactive ones
}

TEST_F(EngineTest, LookupByTagSkipsObjectsQueuedForDestruction) {
  GameObject* field = world().CreateObject("Field");
  GameObject* first = world().CreateObject("First", &field->transform());
  GameObject* second = world().CreateObject("Second");
  GameObject* inner = world().CreateObject("Inner", &second->transform());
  for (GameObject* o : {first, second, inner}) o->tag = "Box";
  world().Destroy(first);
  world().Destroy(second);  // its child goes with it
  // No frame has run since the Destroy calls, so the three objects still exist and are skipped
  // because they are queued.
  EXPECT_EQ(world().FindWithTag("Box"), nullptr);
  EXPECT_TRUE(world().FindGameObjectsWithTag("Box").empty());
  GameObject* later = world().CreateObject("Later");
  later->tag = "Box";
  EXPECT_EQ(world().FindWithTag("Box"), later);
  EXPECT_EQ(world().FindGameObjectsWithTag("Box"), std::vector<GameObject*>{later});
}

TEST_F(EngineTest, SiblingOrderAndWorldTransformsFollowTheParentChain) {
  GameObject* root = world().CreateObject("Root");
  GameObject* a = world().CreateObject("A", &root->transform());
  GameObject* b = world().CreateObject("B", &root->transform());
  // Moving B to index 0 pushes A, created first, to index 1.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);

  root->transform().localPosition = {10, 0, 0};
  root->transform().localEulerAngles = {0, 0, 90};
  root->transform().localScale = {2, 2, 2};
  // Scale, rotation and offset apply in that order: (1,0,0) doubles to (2,0,0), turns 90 degrees
  // to (0,2,0), and moves to (10,2,0).
  a->transform().localPosition = {1, 0, 0};
  const Vec3 p = a->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  // Setting a world position runs the chain backwards: the offset from the root is (-10,0,0),
  // turned back by 90 degrees it is (0,10,0), and halved it is (0,5,0).
  a->transform().position({0, 0, 0});
  EXPECT_NEAR(a->transform().localPosition.y, 5, 1e-4);
  // A has no rotation of its own yet, so the 90 degrees come from the root.
  EXPECT_NEAR(a->transform().eulerAngles().z, 90, 1e-3);

  a->transform().SetParent(nullptr);  // keeps its world placement
  EXPECT_NEAR(a->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(a->transform().localEulerAngles.z, 90, 1e-3);
}

TEST_F(EngineTest, AnExceptionInACallbackIsLoggedWithTheObjectAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct EmptyRef : Component {
    Ref<GameObject> target;
    // The target was never set, so the access itself throws, and the error is logged under this
    // object and callback.
    void Start() override { target->SetActive(false); }
  };
  world().CreateObject("Bad")->AddComponent<Thrower>();
  world().CreateObject("Dangling")->AddComponent<EmptyRef>();
  auto* r = world().CreateObject("Good")->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Bad (Thrower.Update): boom"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Dangling (EmptyRef.Start)"));
  // Both frames reached the healthy recorder although another component threw in each of them.
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "r.Update"), 2);
  EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(EngineTest, MessagesCallNamedMethodsWithOneString) {
  struct Receiver : Component {
    std::string got;
    void OnPurchase(const std::string& payload) { got = payload; }
    // SendMessage finds a method by the string registered here, so a method left out of Reflect
    // cannot be called by name.
    static void Reflect(ClassBuilder<Receiver>& c) { c.Method("OnPurchase", &Receiver::OnPurchase); }
  };
  GameObject* go = world().CreateObject("Shop");
  auto* r = go->AddComponent<Receiver>();
  go->SendMessage("OnPurchase", "1|noads");
  EXPECT_EQ(r->got, "1|noads");
  // A name that no component answers to is logged as an error and does not throw.
  go->SendMessage("Missing", "x");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "SendMessage Missing has no receiver"));
}
