#pragma once
// A window whose back buffer keeps its pixels through a present lets the game draw only
// what changed (the home screen's moon going round). SDL promises nothing about the back
// buffer, but GLX does for a framebuffer configuration that swaps by copying: the window
// asks for one on X11 and checks it got one. Anything else draws whole frames.
struct SDL_Window;
struct SDL_Renderer;

namespace app {

// Before the window is made: asks SDL for an X visual whose configuration swaps by
// copying, when the display has one and nobody chose a visual already.
void PreferCopyingSwaps();
// After the renderer is made: whether the window's OpenGL drawable swaps by copying.
bool SwapsByCopying(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace app
