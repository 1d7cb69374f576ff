#include "app/CopyingSwaps.h"

#include <SDL.h>

#include <cstring>
#include <future>
#include <memory>
#include <string>

namespace app {

namespace {

// GLX by its published numbers, loaded at run time: the binary needs neither GL nor X
// headers or libraries, and a machine without them draws whole frames.
constexpr int kDoubleBuffer = 5, kRedSize = 8, kGreenSize = 9, kBlueSize = 10, kDepthSize = 12;
constexpr int kConfigCaveat = 0x20, kXVisualType = 0x22, kNone = 0x8000, kTrueColor = 0x8002;
constexpr int kVisualId = 0x800B, kDrawableType = 0x8010, kRenderType = 0x8011, kXRenderable = 0x8012;
constexpr int kFbConfigId = 0x8013, kWindowBit = 1, kRgbaBit = 1;
constexpr int kSwapMethod = 0x8060, kSwapCopy = 0x8062;
constexpr int kSampleBuffers = 100000;

using Config = void*;
struct Glx {
  void* library = nullptr;
  Config* (*getConfigs)(void* display, int screen, int* count) = nullptr;
  int (*getAttrib)(void* display, Config config, int attribute, int* value) = nullptr;
  void* (*currentDisplay)() = nullptr;
  unsigned long (*currentDrawable)() = nullptr;
  void (*queryDrawable)(void* display, unsigned long drawable, int attribute, unsigned int* value) = nullptr;

  Glx() {
    library = SDL_LoadObject("libGL.so.1");
    if (!library) return;
    getConfigs = reinterpret_cast<decltype(getConfigs)>(SDL_LoadFunction(library, "glXGetFBConfigs"));
    getAttrib = reinterpret_cast<decltype(getAttrib)>(SDL_LoadFunction(library, "glXGetFBConfigAttrib"));
    currentDisplay = reinterpret_cast<decltype(currentDisplay)>(SDL_LoadFunction(library, "glXGetCurrentDisplay"));
    currentDrawable = reinterpret_cast<decltype(currentDrawable)>(SDL_LoadFunction(library, "glXGetCurrentDrawable"));
    queryDrawable = reinterpret_cast<decltype(queryDrawable)>(SDL_LoadFunction(library, "glXQueryDrawable"));
  }
  ~Glx() {
    if (library) SDL_UnloadObject(library);
  }
  bool usable() const { return getConfigs && getAttrib && currentDisplay && currentDrawable && queryDrawable; }
  int Attrib(void* display, Config config, int attribute) const {
    int value = 0;
    return getAttrib(display, config, attribute, &value) == 0 ? value : -1;
  }
};

// The few X calls that list the configurations before SDL has opened its display.
struct XLib {
  void* library = SDL_LoadObject("libX11.so.6");
  int (*initThreads)() = nullptr;
  void* (*open)(const char*) = nullptr;
  int (*close)(void*) = nullptr;
  int (*free)(void*) = nullptr;
  int (*defaultScreen)(void*) = nullptr;
  XLib() {
    if (!library) return;
    initThreads = reinterpret_cast<decltype(initThreads)>(SDL_LoadFunction(library, "XInitThreads"));
    open = reinterpret_cast<decltype(open)>(SDL_LoadFunction(library, "XOpenDisplay"));
    close = reinterpret_cast<decltype(close)>(SDL_LoadFunction(library, "XCloseDisplay"));
    free = reinterpret_cast<decltype(free)>(SDL_LoadFunction(library, "XFree"));
    defaultScreen = reinterpret_cast<decltype(defaultScreen)>(SDL_LoadFunction(library, "XDefaultScreen"));
  }
  ~XLib() {
    if (library) SDL_UnloadObject(library);
  }
  bool usable() const { return open && close && free && defaultScreen; }
};

bool OnX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "x11") == 0;
}

bool VisualChosen() {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  return chosen && *chosen;
}

// The search runs on a display of its own. Kept open, it keeps the GL driver loaded, so
// SDL's own loading after it finds the driver there (loading it takes a third of opening
// the window).
struct Search {
  Glx glx;
  XLib x;
  void* display = nullptr;
  int visual = 0;
  ~Search() {
    if (display) x.close(display);
  }
};

std::unique_ptr<Search> FindCopyingVisual() {
  auto search = std::make_unique<Search>();
  const Glx& glx = search->glx;
  const XLib& x = search->x;
  if (!glx.usable() || !x.usable()) return search;
  void* display = search->display = x.open(nullptr);
  if (!display) return search;
  int count = 0;
  Config* configs = glx.getConfigs(display, x.defaultScreen(display), &count);
  // What SDL's renderer would ask for (8-bit colour, a depth buffer, double buffered, not
  // multisampled: that would hold several samples a pixel and soften every edge), swapping
  // by copying; the fewest extra bits first.
  int best = 0, bestExtra = 0;
  for (int i = 0; configs && i < count; ++i) {
    auto attrib = [&](int a) { return glx.Attrib(display, configs[i], a); };
    if (attrib(kSwapMethod) != kSwapCopy || !attrib(kDoubleBuffer) || attrib(kXRenderable) != 1 ||
        !(attrib(kDrawableType) & kWindowBit) || !(attrib(kRenderType) & kRgbaBit) ||
        attrib(kXVisualType) != kTrueColor || attrib(kConfigCaveat) != kNone || attrib(kRedSize) != 8 ||
        attrib(kGreenSize) != 8 || attrib(kBlueSize) != 8 || attrib(kDepthSize) < 16 || attrib(kSampleBuffers) > 0)
      continue;
    const int visual = attrib(kVisualId), extra = attrib(kDepthSize);
    if (visual > 0 && (!best || extra < bestExtra)) best = visual, bestExtra = extra;
  }
  if (configs) x.free(configs);
  search->visual = best;
  return search;
}

std::future<std::unique_ptr<Search>> gSearch;

}  // namespace

void StartLookingForCopyingSwaps() {
  // Only where SDL will open X11 (its first choice when there is a display), once.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* display = SDL_getenv("DISPLAY");
  if (gSearch.valid() || (asked && *asked && std::strcmp(asked, "x11") != 0) || !display || !*display ||
      VisualChosen())
    return;
  // Xlib is called from two threads from here on, which it must be told before any call.
  static XLib x;  // loaded for good: the setting lives in the library
  if (!x.initThreads || !x.initThreads()) return;
  gSearch = std::async(std::launch::async, FindCopyingVisual);
}

std::shared_ptr<void> PreferCopyingSwaps() {
  StartLookingForCopyingSwaps();  // unless it started early
  if (!gSearch.valid()) return nullptr;
  std::shared_ptr<Search> search = gSearch.get();
  if (OnX11() && !VisualChosen() && search->visual)
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(search->visual).c_str());
  return search;
}

bool SwapsByCopying(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!OnX11() || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
      SDL_GL_GetCurrentWindow() != window)
    return false;
  Glx glx;
  if (!glx.usable()) return false;
  void* display = glx.currentDisplay();
  const unsigned long drawable = glx.currentDrawable();
  if (!display || !drawable) return false;
  unsigned int id = 0;
  glx.queryDrawable(display, drawable, kFbConfigId, &id);
  XLib x;
  if (!x.usable()) return false;
  int count = 0;
  Config* configs = glx.getConfigs(display, x.defaultScreen(display), &count);
  bool copies = false;
  for (int i = 0; configs && i < count; ++i)
    if (glx.Attrib(display, configs[i], kFbConfigId) == static_cast<int>(id))
      copies = glx.Attrib(display, configs[i], kSwapMethod) == kSwapCopy;
  if (configs) x.free(configs);
  return copies;
}

}  // namespace app
