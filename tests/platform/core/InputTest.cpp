// A press as fixed-step code and per-frame code read it, whatever the frame rate: 60 Hz
// frames over 0.02 s steps leave one frame in six without a step.
#include "EngineFixture.h"
#include "platform/core/Time.h"

using namespace platform;
using testing_support::EngineTest;

namespace {

// The frames in which each kind of reader saw the back key and the pointer go down.
class PressReader : public Component {
 public:
  void FixedUpdate() override { Note(fixed); }
  void Update() override { Note(perFrame); }
  struct Seen {
    std::vector<int64_t> back, pointer;
  } fixed, perFrame;

 private:
  static void Note(Seen& seen) {
    if (Input::GetKeyDown(KeyCode::Escape)) seen.back.push_back(Time::frameCount());
    if (Input::GetButtonDown("Fire1")) seen.pointer.push_back(Time::frameCount());
  }
};

// The back key and the pointer pressed in one frame only (counting from 1).
class OneFramePress : public InputSource {
 public:
  explicit OneFramePress(int64_t at) : at_(at) {}
  void Poll(InputState& state) override {
    ++frame_;
    state.backDown = frame_ == at_;
    state.pointerDown = frame_ == at_;
    state.pointerHeld = frame_ >= at_;
  }

 private:
  int64_t at_, frame_ = 0;
};

struct PressCase {
  int64_t pressed;    // the frame of the press
  int64_t stepFrame;  // the frame whose fixed step sees it
};

TEST_F(EngineTest, APressIsSeenOnceByTheNextFixedStepAndOnceByTheFramesUpdates) {
  // Frame 1 of every six runs no step; its press waits for the step of frame 2.
  const PressCase cases[] = {{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
  for (const PressCase& c : cases) {
    SCOPED_TRACE("pressed in frame " + std::to_string(c.pressed));
    engine_.reset();
    engine_ = std::make_unique<Engine>(dir_);
    engine_->SetInputSource(std::make_unique<OneFramePress>(c.pressed));
    auto* reader = world().CreateObject("Reader")->AddComponent<PressReader>();
    Frames(12);
    const std::vector<int64_t> step{c.stepFrame}, frame{c.pressed};
    EXPECT_EQ(reader->fixed.back, step);
    EXPECT_EQ(reader->fixed.pointer, step);
    EXPECT_EQ(reader->perFrame.back, frame);
    EXPECT_EQ(reader->perFrame.pointer, frame);
  }
}

TEST_F(EngineTest, AFrameOfSeveralStepsShowsItsPressToTheFirstOnly) {
  engine_->SetInputSource(std::make_unique<OneFramePress>(2));
  auto* reader = world().CreateObject("Reader")->AddComponent<PressReader>();
  for (int i = 0; i < 4; ++i) engine_->Frame(1.0 / 20);  // 2 or 3 steps a frame
  EXPECT_EQ(reader->fixed.back, std::vector<int64_t>{2});
  EXPECT_EQ(reader->perFrame.back, std::vector<int64_t>{2});
}

}  // namespace
