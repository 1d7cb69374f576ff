/*
 * Drives the scene state controller over tiny scene files in a temporary folder and compares the
 * order in which states are started, updated and ended. A test hands a state to SetState, with a
 * flag that says whether its scene is loaded first, and then steps engine and controller together.
 * The last test borrows the same engine for delayed calls.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/CoroutineManeged.h"
#include "frame/SceneStateController.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

using namespace Quorbit;

namespace {

// The controller takes ownership of each Probe, so the calls are kept outside the states, where
// they can still be read after a state is gone. The fixture empties the list for each test.
std::vector<std::string> gCalls;

class Probe : public ISceneState {
 public:
  Probe(SceneStateController& c, std::string scene, std::string tag) : ISceneState(c, std::move(scene)), tag_(tag) {}
  void StateStart() override { gCalls.push_back(tag_ + ".start"); }
  void StateUpdate() override { gCalls.push_back(tag_ + ".update"); }
  void StateEnd() override { gCalls.push_back(tag_ + ".end"); }

 private:
  std::string tag_;
};

class SceneStateTest : public ::testing::Test {
 protected:
  SceneStateTest() {
    dir = std::filesystem::temp_directory_path() / ("vexo-states-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"A", "B"}) std::ofstream(dir / (std::string(name) + ".json")) << R"({"objects": []})";
    engine = std::make_unique<platform::Engine>(dir);
    gCalls.clear();
  }
  ~SceneStateTest() override {
    // The engine goes before the folder it was given for its scenes.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  // The controller runs in fixed steps; frames of 0.02 s hold exactly one each.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The frame comes first, so a load that completes in it is seen by the controller's update
      // in the same step.
      engine->Frame(0.02);
      controller.StateUpdate();
    }
  }
  std::filesystem::path dir;
  std::unique_ptr<platform::Engine> engine;
  SceneStateController controller;
  platform::LogCapture log;
};

}  // namespace

TEST_F(SceneStateTest, ASwitchEndsTheOldStateAtOnceAndStartsTheNewAfterItsSceneLoaded) {
  controller.SetState(std::make_unique<Probe>(controller, "A", "a"), false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.start"}));
  controller.StateUpdate();
  controller.SetState(std::make_unique<Probe>(controller, "B", "b"), true);
  EXPECT_EQ(gCalls.back(), "a.end");
  controller.StateUpdate();  // the load is not done yet: nothing of b runs
  EXPECT_EQ(gCalls.back(), "a.end");
  Step();  // the load completes at the end of this frame, after this step
  Step();
  // The first Step gives b both its start and an update; the second adds one more update.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.start", "a.update", "a.end", "b.start", "b.update", "b.update"}));
  EXPECT_EQ(engine->scenes().ActiveSceneName(), "B");
}

TEST_F(SceneStateTest, ASceneThatDoesNotExistOrIsDamagedKeepsTheCurrentState) {
  // This is valid JSON with text where a position belongs, so finding and parsing the file is not
  // enough: its objects must be checked before the old state is ended.
  std::ofstream(dir / "Broken.json") << R"({"objects": [{"name": "Planet", "position": "low"}]})";
  controller.SetState(std::make_unique<Probe>(controller, "A", "a"), false);
  for (const char* scene : {"Knife", "Broken"}) {
    gCalls.clear();
    EXPECT_FALSE(controller.SetState(std::make_unique<Probe>(controller, scene, "k"), true));
    Step(2);
    // Two steps give a two updates, with no a.end and no call to k, so the refused state leaves no
    // trace.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.update", "a.update"})) << scene;
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot enter scene \"" + std::string(scene) + "\"; staying here"));
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Broken.json: object \"Planet\": \"position\" must be"));
  // State a was entered without loading its scene, so no scene has become active.
  EXPECT_EQ(engine->scenes().ActiveSceneName(), "");
}

TEST_F(SceneStateTest, DelayedCallsWaitAtLeastAFrameAndSkipEmptyActions) {
  auto* delays = engine->world().CreateObject("Loop")->AddComponent<CoroutineManeged>();
  ASSERT_EQ(CoroutineManeged::Inst(), delays);
  int ran = 0;
  // A delay of zero still must not run inside the call, or code after it would see the action's
  // effects too early.
  delays->AddDelayCoroutine(0, [&] { ++ran; });
  delays->AddDelayCoroutine(0.1f, nullptr);
  EXPECT_EQ(ran, 0);
  Step();
  EXPECT_EQ(ran, 1);
  // Ten steps are 0.2 s, well past the 0.1 s delay, so the empty action has come due by the time
  // the log is checked. The controller has no state here and only the engine's frames matter.
  Step(10);
  EXPECT_TRUE(log.Lines().empty());
}
