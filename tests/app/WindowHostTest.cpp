// The window's mouse events as the pointer. A press or a release carries its own place: a
// click at a new place with no move before it (the first tap of a touch screen) lands there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/WindowHost.h"

namespace {

void Push(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

TEST(WindowHostTest, APressAndItsReleaseTakeTheirOwnPlaceWithoutAMoveBefore) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);  // a window that draws nowhere, asked for by name
  std::string why;
  ASSERT_TRUE(app::WindowHost::StartVideo(&why)) << why;
  auto host = app::WindowHost::Open(540, 960, &why);
  ASSERT_NE(host, nullptr) << why;
  platform::InputState state;
  Push(SDL_MOUSEMOTION, 20, 30);
  host->PumpEvents(state);
  EXPECT_EQ(state.pointerScreen, (platform::Vec2{20, 930}));  // counted from the bottom

  state.ClearEdges();
  Push(SDL_MOUSEBUTTONDOWN, 300, 200);
  host->PumpEvents(state);
  EXPECT_TRUE(state.pointerDown && state.pointerHeld);
  EXPECT_EQ(state.pointerScreen, (platform::Vec2{300, 760}));

  state.ClearEdges();
  Push(SDL_MOUSEBUTTONUP, 310, 205);
  host->PumpEvents(state);
  EXPECT_TRUE(state.pointerUp && !state.pointerHeld);
  EXPECT_EQ(state.pointerScreen, (platform::Vec2{310, 755}));
}

}  // namespace
