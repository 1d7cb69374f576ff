#include "platform/render/Screen.h"

namespace platform {

namespace {
// Until the app says otherwise, the phone-sized headless screen.
int gWidth = 1080, gHeight = 1920;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::Set(int width, int height) {
  gWidth = width;
  gHeight = height;
}

}  // namespace platform
