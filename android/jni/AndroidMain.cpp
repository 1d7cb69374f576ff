// The game's start on a phone: SDL's activity calls SDL_main on the game's thread once the
// surface exists. MainActivity has by then unpacked the assets and started the bridge, so
// the app runs on the plug-in rather than the desktop stand-in.
#include <SDL.h>
#include <SDL_main.h>

#include <filesystem>

#include "app/App.h"

int main(int, char*[]) {
  const std::filesystem::path files = SDL_AndroidGetInternalStoragePath();
  app::Options options;
  options.dataDir = files;  // the config file lives at <data>/Resources/Data/Config.xml
  options.assetsDir = files / "assets";
  return app::RunApp(options);
}
