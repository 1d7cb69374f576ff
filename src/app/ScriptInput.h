#pragma once
// Pointer and back-key input fed by the script instead of a mouse: a press, a path of
// positions, a release, each on its own frame.
#include <deque>

#include "platform/input/Input.h"

namespace app {

class ScriptInput : public platform::InputSource {
 public:
  explicit ScriptInput(int screenHeight) : screenHeight_(screenHeight) {}

  // Script coordinates are screen pixels from the top-left; game code counts from the
  // bottom-left.
  void Press(double x, double y) { events_.push_back({Kind::Press, Flip(x, y)}); }
  void Move(double x, double y) { events_.push_back({Kind::Move, Flip(x, y)}); }
  void Release(double x, double y) { events_.push_back({Kind::Release, Flip(x, y)}); }
  void Back() { events_.push_back({Kind::Back, {}}); }
  void Poll(platform::InputState& state) override;

 private:
  enum class Kind { Press, Move, Release, Back };
  struct Event {
    Kind kind;
    platform::Vec2 at;
  };
  platform::Vec2 Flip(double x, double y) const {
    return {static_cast<float>(x), static_cast<float>(screenHeight_ - y)};
  }
  int screenHeight_;
  std::deque<Event> events_;
};

}  // namespace app
