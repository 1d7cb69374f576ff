/*
 * Answers game code's questions about the pointer and back key from the current engine's input
 * state, looked up afresh on each call. Other buttons and keys simply read as not pressed.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

namespace platform {

// Edges are or-ed and levels overwritten. A press in one frame and a release in the next leave
// pointerDown and pointerUp both true but pointerHeld false, so a short tap is not lost.
void InputState::Accumulate(const InputState& frame) {
  pointerDown = pointerDown || frame.pointerDown;
  pointerUp = pointerUp || frame.pointerUp;
  backDown = backDown || frame.backDown;
  pointerHeld = frame.pointerHeld;
  pointerScreen = frame.pointerScreen;
}

static const InputState& State() { return Engine::Current().input(); }
static bool IsFire1(std::string_view b) { return b == "Fire1"; }

bool Input::GetButtonDown(std::string_view b) { return IsFire1(b) && State().pointerDown; }
bool Input::GetButton(std::string_view b) { return IsFire1(b) && State().pointerHeld; }
bool Input::GetButtonUp(std::string_view b) { return IsFire1(b) && State().pointerUp; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && State().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().pointerUp; }
bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && State().backDown; }
// The pointer is flat, so z is always 0.
Vec3 Input::mousePosition() { return {State().pointerScreen.x, State().pointerScreen.y, 0}; }

static bool gMultiTouch = true;
bool Input::multiTouchEnabled() { return gMultiTouch; }
void Input::multiTouchEnabled(bool enabled) { gMultiTouch = enabled; }

}  // namespace platform
