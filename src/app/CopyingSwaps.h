#pragma once
// A window whose back buffer keeps its pixels through a present lets the game draw only
// what changed (the home screen's moon going round). SDL promises nothing about the back
// buffer, but GLX does for a framebuffer configuration that swaps by copying: the window
// asks for one on X11 and checks it got one. Anything else draws whole frames.
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace app {

// Before SDL opens its display: starts looking for the visual on a thread of its own, as
// the GL driver takes a while to load (on X11 only, unless a visual was chosen already).
void StartLookingForCopyingSwaps();
// Before the window is made, and before SDL loads OpenGL: asks SDL for an X visual whose
// configuration swaps by copying, when the display has one and nobody chose a visual
// already. What it returns keeps the driver loaded for SDL; drop it once SDL has loaded GL.
std::shared_ptr<void> PreferCopyingSwaps();
// After the renderer is made: whether the window's OpenGL drawable swaps by copying.
bool SwapsByCopying(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace app
