#pragma once
// A fresh engine with an event system, a 1080 × 1920 screen, a pointer the test moves
// frame by frame, and helpers that build canvases and boxes in code.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

using namespace platform;

// One pointer change per frame, as a finger delivers them.
class TestPointer : public InputSource {
 public:
  void Poll(InputState& s) override {
    if (steps_.empty()) return;
    const Step step = steps_.front();
    steps_.pop_front();
    s.pointerScreen = step.at;
    if (step.kind == Kind::Press) s.pointerDown = s.pointerHeld = true;
    if (step.kind == Kind::Release) {
      s.pointerUp = s.pointerHeld;
      s.pointerHeld = false;
    }
  }
  enum class Kind { Press, Move, Release };
  struct Step {
    Kind kind;
    Vec2 at;
  };
  std::deque<Step> steps_;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Log::SetEchoInfo(false);
    Screen::Set(1080, 1920);
    auto pointer = std::make_unique<TestPointer>();
    pointer_ = pointer.get();
    engine_.SetInputSource(std::move(pointer));
  }

  World& world() { return engine_.world(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0 / 60.0);
  }
  // Each step takes one frame.
  void Press(Vec2 at) { Step(TestPointer::Kind::Press, at); }
  void Move(Vec2 at) { Step(TestPointer::Kind::Move, at); }
  void Release(Vec2 at) { Step(TestPointer::Kind::Release, at); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Press(from);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
    Release(to);
  }

  Canvas* MakeCanvas(const std::string& name, int order = 0) {
    GameObject* object = world().CreateObject(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<CanvasScaler>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    return canvas;
  }
  // A centre-anchored box; `at` is its offset from the parent's centre in canvas units.
  GameObject* MakeBox(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, bool image = true) {
    GameObject* object = world().CreateObject(name, &parent->transform());
    auto* rt = object->AddComponent<RectTransform>();
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    if (image) object->AddComponent<Image>();
    return object;
  }
  GameObject* MakeBox(const std::string& name, Canvas* parent, Vec2 at, Vec2 size, bool image = true) {
    return MakeBox(name, parent->gameObject(), at, size, image);
  }

  // Screen pixels (origin bottom-left) of a point given from the screen's centre.
  static Vec2 FromCentre(Vec2 offset) { return Vec2{540, 960} + offset; }

  LogCapture log_;
  Engine engine_;
  EventSystem events_{engine_};

 private:
  void Step(TestPointer::Kind kind, Vec2 at) {
    pointer_->steps_.push_back({kind, at});
    Frames();
  }
  TestPointer* pointer_ = nullptr;
};

}  // namespace ui_test
