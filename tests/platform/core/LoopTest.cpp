/*
 * Runs the engine for a known number of frames and checks which phases ran, in what order, and how
 * far the clocks moved. A probe component notes "frame:phase" in the shared Events list from its
 * callbacks, its two coroutines and a repeating call, and keeps the delta seen by its fixed steps.
 */
#include "EngineFixture.h"
#include "platform/core/Time.h"

using namespace platform;
using testing_support::EngineTest;
using testing_support::Events;

namespace {

// Notes each phase of a frame it takes part in, with the frame number.
class PhaseProbe : public Component {
 public:
  void FixedUpdate() override {
    Note("fixed");
    fixedDeltas.push_back(Time::deltaTime());
  }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void Start() override {
    StartCoroutine(EveryFrame());
    StartCoroutine(EndOfFrames());
    // A period of 0.001 s is far shorter than a 1/60 s frame, so the call is due in every frame.
    // The test expects it once in frame 2, so periods that passed are not made up.
    InvokeRepeating("Tick", 0.001, 0.001);
  }
  void Tick() { Note("invoke"); }
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame{};
      Note("routine");
    }
  }
  Routine EndOfFrames() {
    for (;;) {
      co_await WaitForEndOfFrame{};
      Note("endOfFrame");
    }
  }
  void Note(const char* what) { Events().push_back(std::to_string(Time::frameCount()) + ":" + what); }
  std::vector<double> fixedDeltas;
  static void Reflect(ClassBuilder<PhaseProbe>& c) { c.Method("Tick", &PhaseProbe::Tick); }
};

}  // namespace

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
  world().CreateObject("Probe")->AddComponent<PhaseProbe>();
  Frames(2);
  std::vector<std::string> second;
  for (auto& e : Events())
    if (e.rfind("2:", 0) == 0) second.push_back(e.substr(2));
  // One "fixed" fits here: two frames add up to 0.0333 s, which holds a single 0.02 step.
  EXPECT_EQ(second, (std::vector<std::string>{"fixed", "update", "routine", "invoke", "late", "endOfFrame"}));
}

TEST_F(EngineTest, FixedStepsComeFromAnAccumulatorAtTheFixedDelta) {
  auto* probe = world().CreateObject("Probe")->AddComponent<PhaseProbe>();
  Frames(60);
  EXPECT_EQ(probe->fixedDeltas.size(), 50u);  // one second of 1/60 frames holds 50 steps of 0.02
  EXPECT_DOUBLE_EQ(probe->fixedDeltas.front(), 0.02);
  EXPECT_NEAR(Time::time(), 1.0, 1e-9);
  EXPECT_EQ(Time::frameCount(), 60);
}

TEST_F(EngineTest, TimeScaleSlowsScaledTimeButNotTheUnscaledClock) {
  auto* probe = world().CreateObject("Probe")->AddComponent<PhaseProbe>();
  Time::timeScale(0);
  Frames(30);
  EXPECT_TRUE(probe->fixedDeltas.empty());
  EXPECT_DOUBLE_EQ(Time::time(), 0);
  EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-9);
  Time::timeScale(0.5);
  // Sixty frames at half speed add 0.5 s of scaled time, and 0.5 / 0.02 gives the 25 steps.
  Frames(60);
  EXPECT_NEAR(Time::time(), 0.5, 1e-9);
  EXPECT_EQ(probe->fixedDeltas.size(), 25u);
}

TEST_F(EngineTest, ALongStallIsNotPaidBackAsABurstOfSteps) {
  auto* probe = world().CreateObject("Probe")->AddComponent<PhaseProbe>();
  engine().Frame(5.0);
  // Paid back in full, 5 s would be 250 steps of 0.02.
  EXPECT_LE(probe->fixedDeltas.size(), 17u);
  EXPECT_NEAR(Time::unscaledTime(), 5.0, 1e-9);
}
