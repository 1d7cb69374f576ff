#pragma once
// The size of the game's screen in pixels: the window's game area (without the bars) or
// the headless --size. Set by the app; camera projection and UI scaling read it.
namespace platform {

struct Screen {
  static int width();
  static int height();
  static void Set(int width, int height);
};

}  // namespace platform
