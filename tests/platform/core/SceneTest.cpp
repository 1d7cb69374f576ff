/*
 * Writes scenes as JSON files, loads them and checks what is built, when the old scene gives way
 * and what is refused. Tracker notes its lifecycle calls in the shared Events list, so the order
 * of calls across objects can be compared. The fixture registers the components and writes two
 * good scenes, First and Second, before a test body runs. Tests load at once with LoadScene, or
 * take the operation from LoadSceneAsync and run frames until it is done. Further tests cover
 * reading ahead, cloning and handles that outlive a load.
 */
#include "EngineFixture.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/ObjectData.h"

using namespace platform;
using testing_support::EngineTest;
using testing_support::Events;

namespace {

// Its fields cover the kinds of value the tests load: text, whole number, reference to an object,
// reference to a component, and a list of vectors.
class Tracker : public Component {
 public:
  std::string label;
  int count = 0;
  Ref<GameObject> target;
  Ref<Tracker> peer;
  std::vector<Vec3> points;
  // The note begins with the label, so a loader must fill the fields before it calls Awake;
  // otherwise "new.Awake" would read ".Awake".
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) { Events().push_back(label + "." + what); }
  // These names are the keys a scene file uses under "fields". A key that is not bound here, such
  // as "ghost" in a test below, is reported as no such field.
  static void Reflect(ClassBuilder<Tracker>& c) {
    c.Field("label", &Tracker::label)
        .Field("count", &Tracker::count)
        .Field("target", &Tracker::target)
        .Field("peer", &Tracker::peer)
        .Field("points", &Tracker::points);
  }
};

// Marks its object to survive scene loads.
class Keeper : public Component {
 public:
  void Awake() override { gameObject()->world().DontDestroyOnLoad(gameObject()); }
};

const char* kFirst = R"({"objects": [
  {"name": "Keep", "components": [{"type": "Keeper"}, {"type": "Tracker", "fields": {"label": "keep"}}]},
  {"name": "Old", "components": [{"type": "Tracker", "fields": {"label": "old"}}]}
]})";

// Root names Root/Child before the text reaches the child, so paths can be resolved only when the
// whole tree exists. The same path fills both an object reference and a component reference. The
// point [1, 2] leaves out z, which becomes 0.
const char* kSecond = R"({"objects": [
  {"name": "Root", "position": [1, 2, 3], "components": [
     {"type": "Tracker", "fields": {"label": "new", "count": 7, "target": "Root/Child", "peer": "Root/Child",
                                    "points": [[1, 2], [3, 4, 5]]}}],
   "children": [{"name": "Child", "active": false,
                 "components": [{"type": "Tracker", "fields": {"label": "child"}}]}]}
]})";

}  // namespace

class SceneTest : public EngineTest {
 protected:
  // The registered names are what "type" in a scene file has to match; the C++ class name plays no
  // part in these calls.
  SceneTest() {
    RegisterComponent<Tracker>("Tracker");
    RegisterComponent<Keeper>("Keeper");
    WriteScene("First", kFirst);
    WriteScene("Second", kSecond);
  }
};

TEST_F(SceneTest, AnAsyncLoadFinishesInALaterFrameAndReplacesTheOldSceneAtOnce) {
  ASSERT_TRUE(engine().scenes().LoadScene("First"));
  // Gets the Start calls and first updates of First out of the way, so that after the clear below
  // the list holds just what the switch to Second causes.
  Frames(1);
  // A Ref turns false once its object is destroyed, so it can be tested after the load, when a raw
  // pointer would dangle.
  Ref<GameObject> old(world().Find("Old"));
  Events().clear();

  auto op = engine().scenes().LoadSceneAsync("Second");
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(old);
  Frames(1);  // completes at the end of this frame
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(old);
  EXPECT_EQ(engine().scenes().ActiveSceneName(), "Second");
  Frames(1);
  // This frame's updates ran for the old objects; then the old scene ended before the new began,
  // and the new objects started before their first update. Survivors were untouched.
  EXPECT_EQ(Events(), (std::vector<std::string>{"keep.Update", "old.Update", "old.OnDestroy", "new.Awake",
                                                "new.Start", "keep.Update", "new.Update"}));
  EXPECT_NE(world().Find("Keep"), nullptr);
}

TEST_F(SceneTest, FieldsAndPathReferencesComeFromTheFile) {
  ASSERT_TRUE(engine().scenes().LoadScene("Second"));
  GameObject* root = world().Find("Root");
  ASSERT_NE(root, nullptr);
  auto* t = root->GetComponent<Tracker>();
  EXPECT_EQ(t->count, 7);
  EXPECT_EQ(root->transform().localPosition, (Vec3{1, 2, 3}));
  // The child is inactive, yet references still have to find it.
  ASSERT_TRUE(t->target);
  EXPECT_EQ(t->target->name, "Child");
  ASSERT_TRUE(t->peer);
  EXPECT_EQ(t->peer->label, "child");
  EXPECT_EQ(t->points, (std::vector<Vec3>{{1, 2, 0}, {3, 4, 5}}));
  EXPECT_FALSE(t->target->activeSelf());
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "child.Awake"), 0);  // inactive: asleep
}

TEST_F(SceneTest, BadSceneDataIsReportedAndTheRestLoads) {
  WriteScene("Broken", R"({"objects": [{"name": "A", "components": [
      {"type": "Nope"}, {"type": "Tracker", "fields": {"count": "many", "label": "a", "ghost": 1, "target": "Missing"}}]}]})");
  // The load succeeds although four things in the file are wrong. Each bad part is dropped with
  // its own error: count keeps its default of 0, while label, which comes after it, is still set.
  ASSERT_TRUE(engine().scenes().LoadScene("Broken"));
  auto* t = world().Find("A")->GetComponent<Tracker>();
  EXPECT_EQ(t->label, "a");
  EXPECT_EQ(t->count, 0);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "unknown component type \"Nope\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Tracker.count"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Tracker.ghost: no such field"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"Missing\", which is not in this file"));
}

TEST_F(SceneTest, FieldNumbersATypeCannotHoldAreRefused) {
  WriteScene("Huge", R"({"objects": [{"name": "A", "components": [
      {"type": "Tracker", "fields": {"count": 1e300, "points": [[1, 1e300]]}}]}]})");
  // 1e300 is a valid JSON number, so the file parses and the check falls to the single fields. The
  // point [1, 1e300] is not kept half filled: the list stays empty even though its first number
  // fits.
  ASSERT_TRUE(engine().scenes().LoadScene("Huge"));
  auto* t = world().Find("A")->GetComponent<Tracker>();
  EXPECT_EQ(t->count, 0);
  EXPECT_TRUE(t->points.empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Tracker.count: number out of range"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Tracker.points: number out of range"));
}

// A file whose shape is wrong is refused whole, naming the object and the field, and the
// scene in place stays; so does one nested past the limits.
TEST_F(SceneTest, AMalformedSceneIsRefusedWithWhatIsWrongAndTheCurrentSceneStays) {
  // Builds the chain from the inside out. The loop starts at 1, so depth counts the objects:
  // nested(1) is a lone N, nested(3) is N within N within N.
  auto nested = [](int depth) {
    std::string tree = R"({"name": "N"})";
    for (int i = 1; i < depth; ++i) tree = R"({"name": "N", "children": [)" + tree + "]}";
    return R"({"objects": [)" + tree + "]}";
  };
  // Pairs a file's text with a fragment its error must contain. Nested objects are named by path,
  // as in "A/B", and components are counted from 1, so the first in the array is "component 1".
  // The two depth cases differ: one has too many nested objects, the other is bare brackets that
  // are too deep for the JSON itself.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"objects": {}})", "not a scene file"},
      {R"({"objects": [3]})", "an object is number, not an object"},
      {R"({"objects": [{"name": 5}]})", "\"name\" must be a text"},
      {R"({"objects": [{"name": "A", "position": "up"}]})", "object \"A\": \"position\" must be an array of 2 or 3 numbers"},
      {R"({"objects": [{"name": "A", "scale": [1, 1e300, 1]}]})", "object \"A\": \"scale\" must be an array"},
      {R"({"objects": [{"name": "A", "layer": 1.5}]})", "object \"A\": \"layer\" must be a whole number"},
      {R"({"objects": [{"name": "A", "active": "yes"}]})", "object \"A\": \"active\" must be true or false"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": {}}]}]})",
       "object \"A/B\": \"components\" must be an array"},
      {R"({"objects": [{"name": "A", "children": [7]}]})", "a child of \"A\" is number"},
      {R"({"objects": [{"name": "A", "components": ["Tracker"]}]})", "object \"A\": component 1 is string"},
      {R"({"objects": [{"name": "A", "components": [{"type": 4}]}]})", "object \"A\": component 1: \"type\" must be a text"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Tracker", "enabled": 1}]}]})",
       "component 1 (\"Tracker\"): \"enabled\" must be true or false"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Tracker", "fields": []}]}]})",
       "component 1 (\"Tracker\"): \"fields\" must be an object"},
      {nested(kMaxObjectDepth + 2), "objects nest deeper than"},
      {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
      {"{ nope", "not JSON"},
  };
  ASSERT_TRUE(engine().scenes().LoadScene("First"));
  for (const auto& [text, message] : cases) {
    // Without this, a message left by an earlier case could satisfy the log check below.
    log_.Clear();
    WriteScene("Bad", text);
    EXPECT_FALSE(engine().scenes().LoadScene("Bad")) << text.substr(0, 80);
    // The same file goes through both ways of loading. The asynchronous one must have failed by
    // the time it returns, with no frame run in between.
    auto op = engine().scenes().LoadSceneAsync("Bad");
    EXPECT_TRUE(op->failed);
    EXPECT_NE(op->error.find(message), std::string::npos) << op->error;
    EXPECT_NE(op->error.find("Bad.json"), std::string::npos) << op->error;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, message)) << message;
    // Gives a load that was queued by mistake the chance to take effect, which the checks after
    // the loop would then notice.
    Frames(1);
  }
  EXPECT_EQ(engine().scenes().ActiveSceneName(), "First");
  EXPECT_NE(world().Find("Old"), nullptr);
  // The deepest tree allowed still loads.
  WriteScene("Deep", nested(kMaxObjectDepth + 1));
  // One object fewer than the refused chain. The root does not count towards the limit, so a chain
  // of kMaxObjectDepth + 1 objects has its last one exactly at the limit.
  EXPECT_TRUE(engine().scenes().LoadScene("Deep"));
}

TEST_F(SceneTest, AMissingSceneIsAnErrorAndNothingChanges) {
  ASSERT_TRUE(engine().scenes().LoadScene("First"));
  WriteScene("NotJson", "{ nope");
  for (const char* name : {"Absent", "NotJson", "../First"}) {
    auto op = engine().scenes().LoadSceneAsync(name);
    Frames(2);
    // A failed load never becomes done, so code that waits for isDone alone would wait forever; it
    // has to look at failed as well.
    EXPECT_FALSE(op->isDone) << name;
    EXPECT_TRUE(op->failed) << name;
  }
  EXPECT_EQ(engine().scenes().ActiveSceneName(), "First");
  EXPECT_NE(world().Find("Old"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "scene \"Absent\" does not exist"));
}

// A scene read ahead on a worker is what its load builds, a broken one fails that load as
// reading it then would, and one read ahead for another scene is dropped, never used later.
TEST_F(SceneTest, ASceneReadAheadIsTakenByItsOwnLoadOnly) {
  ASSERT_TRUE(engine().scenes().LoadScene("First"));
  engine().scenes().ReadAhead("Second");
  engine().scenes().ReadAhead("Second");  // asked again while on its way: the same reading
  auto op = engine().scenes().LoadSceneAsync("Second");
  Frames(1);
  ASSERT_TRUE(op->isDone);
  ASSERT_NE(world().Find("Root"), nullptr);
  EXPECT_EQ(world().Find("Root")->GetComponent<Tracker>()->count, 7);

  WriteScene("Bad", "{ nope");
  engine().scenes().ReadAhead("Bad");
  op = engine().scenes().LoadSceneAsync("Bad");
  EXPECT_TRUE(op->failed);
  EXPECT_NE(op->error.find("Bad.json"), std::string::npos) << op->error;
  EXPECT_NE(op->error.find("not JSON"), std::string::npos) << op->error;

  // Reads Second ahead but loads First, which must throw the reading away.
  engine().scenes().ReadAhead("Second");
  op = engine().scenes().LoadSceneAsync("First");
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(world().Find("Old"), nullptr);
  // With the file gone, loading Second could succeed only from a reading that had been kept, so
  // the failure shows it was dropped.
  std::filesystem::remove(engine().scenes().ScenePath("Second"));
  EXPECT_TRUE(engine().scenes().LoadSceneAsync("Second")->failed);
}

TEST_F(SceneTest, InstantiatedCopiesPointIntoThemselves) {
  ASSERT_TRUE(engine().scenes().LoadScene("Second"));
  GameObject* outside = world().CreateObject("Outside");
  GameObject* root = world().Find("Root");
  // Now one reference points inside the tree to be copied (target, at Child) and one outside it
  // (peer), the two cases a copy has to tell apart.
  root->GetComponent<Tracker>()->peer = Ref<Tracker>(outside->AddComponent<Tracker>());

  GameObject* copy = world().Instantiate(*root);
  EXPECT_EQ(copy->name, "Root(Clone)");
  auto* t = copy->GetComponent<Tracker>();
  EXPECT_EQ(t->count, 7);
  ASSERT_TRUE(t->target);
  EXPECT_EQ(t->target.Get(), copy->transform().Find("Child")->gameObject());  // inside: remapped
  EXPECT_EQ(t->peer.Get(), outside->GetComponent<Tracker>());                 // outside: kept
  EXPECT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject()->name, "Child");
}

TEST_F(SceneTest, SurvivorsKeepTheirHandlesAcrossLoads) {
  ASSERT_TRUE(engine().scenes().LoadScene("First"));
  // Taken from the first load and held through two more, so it must still lead to the very same
  // object and not to the Keep that the last load builds.
  Ref<GameObject> keep(world().Find("Keep"));
  engine().scenes().LoadSceneAsync("Second");
  Frames(2);
  engine().scenes().LoadSceneAsync("First");
  Frames(2);
  EXPECT_TRUE(keep);
  // The reloaded scene adds a second survivor; the first stays where it was.
  EXPECT_EQ(keep.Get(), world().Roots().front().get());
}
