/*
 * Checks how coroutines wait, nest, stop and fail, and how methods invoked by name are timed and
 * cancelled. A host component supplies small routines that note "what@frame" in the shared Events
 * list; the tests start them, run 1/60 s frames and compare the notes. What a test starts before
 * running frames begins at frame 0.
 */
#include "EngineFixture.h"
#include "platform/core/Time.h"

using namespace platform;
using testing_support::EngineTest;
using testing_support::Events;

namespace {

class Host : public Component {
 public:
  void Note(const std::string& what) { Events().push_back(what + "@" + std::to_string(Time::frameCount())); }
  // The tag is taken by value because the routine outlives the call that made it; a reference to
  // the caller's temporary string would dangle after the first wait.
  Routine Wait(double seconds, std::string tag) {
    co_await WaitForSeconds{seconds};
    Note(tag);
  }
  Routine Inner() {
    Note("inner-begin");
    co_await NextFrame{};
    Note("inner-end");
  }
  Routine Outer() {
    co_await Inner();
    Note("outer-after");
  }
  Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame{};
      Note("tick");
    }
  }
  void Ping() { Note("ping"); }
  void Pong() { Note("pong"); }
  static void Reflect(ClassBuilder<Host>& c) { c.Method("Ping", &Host::Ping).Method("Pong", &Host::Pong); }
};

}  // namespace

class RoutineTest : public EngineTest {
 protected:
  // Initialized during construction, before SetUp runs, so the base constructor must already have
  // made world() usable.
  Host* host = world().CreateObject("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, SecondsWaitsResumeInTheFirstFrameThatReachesThem) {
  // Frames are 1/60 s: 0.05 s is reached exactly at frame 3, 0.051 s at frame 4.
  const struct {
    double seconds;
    const char* expected;
  } cases[] = {{0.0, "w@1"}, {0.05, "w@3"}, {0.051, "w@4"}, {1.0, "w@60"}};
  for (const auto& c : cases) {
    Events().clear();
    // Destroys the old engine before the new one is built; assignment alone would have both alive
    // for a moment. The fixture's host goes with it, hence a fresh one for each case.
    engine_.reset();
    engine_ = std::make_unique<Engine>(dir_);
    Host* h = world().CreateObject("Host")->AddComponent<Host>();
    h->StartCoroutine(h->Wait(c.seconds, "w"));  // started before frame 1, at time 0
    Frames(61);
    ASSERT_EQ(Events().size(), 1u) << c.seconds;
    EXPECT_EQ(Events()[0], c.expected) << c.seconds;
  }
}

TEST_F(RoutineTest, AWaitOfZeroNeverResumesInsideTheFrameItBeganIn) {
  struct Starter : Component {
    Host* host = nullptr;
    void Update() override {
      // Routines run after updates within a frame, so a wait of zero begun here could still resume
      // in frame 2; it must hold until frame 3.
      if (Time::frameCount() == 2) host->StartCoroutine(host->Wait(0, "zero"));
    }
  };
  world().CreateObject("S")->AddComponent<Starter>()->host = host;
  Frames(4);
  EXPECT_EQ(Events(), (std::vector<std::string>{"zero@3"}));
}

TEST_F(RoutineTest, SubRoutinesRunInsideTheirCaller) {
  host->StartCoroutine(host->Outer());
  EXPECT_EQ(Events(), (std::vector<std::string>{"inner-begin@0"}));
  Frames(2);
  EXPECT_EQ(Events(), (std::vector<std::string>{"inner-begin@0", "inner-end@1", "outer-after@1"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool ready = false;
  // Host and flag are parameters because a coroutine copies those into its own frame, while
  // captures stay in the lambda object.
  auto routine = [](Host* h, bool* flag) -> Routine {
    co_await WaitUntil{[flag] { return *flag; }};
    h->Note("ready");
  };
  host->StartCoroutine(routine(host, &ready));
  Frames(3);
  EXPECT_TRUE(Events().empty());
  ready = true;
  Frames(1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"ready@4"}));
}

TEST_F(RoutineTest, StoppingEndsOneOrAll) {
  Coroutine first = host->StartCoroutine(host->Forever());
  host->StartCoroutine(host->Forever());
  Frames(1);
  host->StopCoroutine(first);
  Frames(1);
  host->StopAllCoroutines();
  Frames(1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"tick@1", "tick@1", "tick@2"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectOrItsDeactivation) {
  host->StartCoroutine(host->Forever());
  Frames(1);
  // Off and on again before the next frame: reactivating must not bring the stopped routine back.
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(Events().size(), 1u);  // deactivation stopped it

  host->StartCoroutine(host->Forever());
  world().Destroy(host->gameObject());
  Frames(3);
  EXPECT_EQ(engine().world().scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  host->StartCoroutine(host->Failing());
  host->StartCoroutine(host->Forever());
  Frames(2);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Host (Host.routine): routine broke"));
  // The failing routine throws in frame 1, so a tick in frame 2 shows that its neighbour went on.
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "tick@2"), 1);
}

TEST_F(RoutineTest, InvocationsByNameRunOnceRepeatAndCancel) {
  host->Invoke("Ping", 0.05);
  // Due at 0.02 and 0.04 s, which frames 2 (0.033) and 3 (0.05) are the first to reach.
  host->InvokeRepeating("Pong", 0.02, 0.02);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  Frames(3);  // t = 0.05
  EXPECT_FALSE(host->IsInvoking("Ping"));
  EXPECT_TRUE(host->IsInvoking("Pong"));
  host->CancelInvoke("Pong");
  Frames(3);
  EXPECT_EQ(Events(), (std::vector<std::string>{"pong@2", "ping@3", "pong@3"}));
  EXPECT_FALSE(host->IsInvoking());

  // An unknown name is reported by the call itself, before another frame runs.
  host->Invoke("Nope", 0);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "no method named Nope"));
  host->Invoke("Ping", 1);
  host->CancelInvoke();
  EXPECT_FALSE(host->IsInvoking());
}
