#pragma once
// The desktop window: SDL video, mouse and touch as the pointer, Escape as the back key,
// frames capped at the app's target rate.
#include <memory>
#include <string>

#include "platform/input/Input.h"

struct SDL_Window;
struct SDL_Renderer;

namespace app {

class WindowHost {
 public:
  // Opens the window, or returns nullptr with the reason (no display, no video driver).
  static std::unique_ptr<WindowHost> Open(int width, int height, std::string* error);
  ~WindowHost();

  // Reads pending events into the engine's input; false once the window was closed.
  bool PumpEvents(platform::InputState& state);
  void Present();
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  WindowHost() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool closed_ = false;
};

// Forwards the window's events to the engine as its input source.
class WindowInput : public platform::InputSource {
 public:
  explicit WindowInput(WindowHost& host) : host_(host) {}
  void Poll(platform::InputState& state) override { open_ = host_.PumpEvents(state); }
  bool open() const { return open_; }

 private:
  WindowHost& host_;
  bool open_ = true;
};

}  // namespace app
