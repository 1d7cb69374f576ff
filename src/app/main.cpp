/*
 * Tunes memory before the arguments are parsed, then either runs the app or prints the parser's
 * message, to standard output only for exit code 0.
 */
#include <iostream>

#include "app/App.h"
#include "app/MemoryUse.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  app::TuneMemory();
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
    return parsed.exitCode;
  }
  return app::RunApp(*parsed.options);
}
