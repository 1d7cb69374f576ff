#include "app/ScriptInput.h"

namespace app {

void ScriptInput::Poll(platform::InputState& state) {
  // One pointer transition per frame, so a press and its release are never merged.
  while (!events_.empty()) {
    Event e = events_.front();
    if (e.kind == Kind::Back) {
      events_.pop_front();
      state.backDown = true;
      continue;
    }
    events_.pop_front();
    state.pointerScreen = e.at;
    if (e.kind == Kind::Press) {
      if (state.pointerHeld) {  // never two downs in a row without an up between
        events_.push_front(e);
        state.pointerHeld = false;
        state.pointerUp = true;
        return;
      }
      state.pointerDown = state.pointerHeld = true;
      return;
    }
    if (e.kind == Kind::Release) {
      if (state.pointerHeld) state.pointerUp = true;
      state.pointerHeld = false;
      return;
    }
    return;  // a move: one position per frame
  }
}

}  // namespace app
