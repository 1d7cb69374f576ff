#pragma once
// The pointer and the back key as game code reads them. A window feeds it from mouse and
// touch events, the headless driver from its script.
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

enum class KeyCode { Escape };

// One frame's input, filled by an InputSource before the frame's updates.
struct InputState {
  bool pointerDown = false;   // pressed this frame
  bool pointerHeld = false;   // pressed now
  bool pointerUp = false;     // released this frame
  Vec2 pointerScreen{};       // pixels, origin bottom-left as game code expects
  bool backDown = false;      // back key (Escape) pressed this frame

  void ClearEdges() { pointerDown = pointerUp = backDown = false; }
  // Takes the levels of `frame` and adds its edges to the ones held.
  void Accumulate(const InputState& frame);
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Called once per frame before anything else; `state` still holds last frame's values.
  virtual void Poll(InputState& state) = 0;
};

// Game code reads the frame's input in per-frame calls and, inside a fixed step, the edges
// gathered since the last fixed step: a frame may run no step at all (60 Hz frames over
// 0.02 s steps skip one in six), so a press waits for the next step and is seen once there.
struct Input {
  // "Fire1" is the primary pointer button.
  static bool GetButtonDown(std::string_view button);
  static bool GetButton(std::string_view button);
  static bool GetButtonUp(std::string_view button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKeyDown(KeyCode key);
  static Vec3 mousePosition();
  static bool multiTouchEnabled();
  static void multiTouchEnabled(bool enabled);
};

}  // namespace platform
