#pragma once
// The desktop window: SDL video, mouse and touch as the pointer, Escape as the back key,
// frames capped at the app's target rate.
#include <memory>
#include <string>

#include "platform/input/Input.h"

namespace platform {
class DesktopPlugin;
}

struct SDL_Window;
struct SDL_Renderer;

namespace app {

class PluginOverlayView;

class WindowHost {
 public:
  // Starts SDL's video, or says why no window can be shown (no display, no video driver).
  // Cheap next to opening the window, so a run knows at once whether it is headless.
  static bool StartVideo(std::string* error);
  // Opens the window once video is started, or returns nullptr with the reason.
  static std::unique_ptr<WindowHost> Open(int width, int height, std::string* error);
  ~WindowHost();

  // Reads pending events into the engine's input; false once the window was closed.
  bool PumpEvents(platform::InputState& state);
  // Whether the game's frame must be drawn again though it did not change: the window lost
  // its pixels (exposed, resized), or the plug-in's cards are drawn over it or just left.
  bool NeedsRedraw() const;
  void Present();
  // The plug-in's vibrations shake the window (every frame, drawn or not).
  void Shake();
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether what was drawn is still in the back buffer after a present, so a frame may
  // draw only what changed.
  bool keepsFrame() const { return keepsFrame_; }
  // Draws the plug-in's cards over the game and hands them the clicks while they are up;
  // its vibrations shake the window. Not owned.
  void ShowPlugin(platform::DesktopPlugin* plugin) { plugin_ = plugin; }

 private:
  WindowHost() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool closed_ = false;
  bool keepsFrame_ = false;
  bool exposed_ = true;
  bool overlayShown_ = false;  // at the last present
  platform::DesktopPlugin* plugin_ = nullptr;
  std::unique_ptr<PluginOverlayView> overlayView_;
  bool shaking_ = false;
  int restX_ = 0, restY_ = 0;
};

// Forwards the window's events to the engine as its input source, then a script's, so a
// script drives a window as it drives a headless run (the timed window benchmark). Before
// the window is shown only the script speaks.
class WindowInput : public platform::InputSource {
 public:
  explicit WindowInput(std::unique_ptr<platform::InputSource> script = nullptr) : script_(std::move(script)) {}
  void Show(WindowHost& host) { host_ = &host; }
  void Poll(platform::InputState& state) override {
    if (host_) open_ = host_->PumpEvents(state);
    if (script_) script_->Poll(state);
  }
  bool open() const { return open_; }

 private:
  WindowHost* host_ = nullptr;
  std::unique_ptr<platform::InputSource> script_;
  bool open_ = true;
};

}  // namespace app
