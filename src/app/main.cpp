#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures come and go in blocks of a few hundred KiB to a few MiB (rasters on the workers,
  // the GL driver's copies). glibc's sliding threshold would soon keep such blocks in the
  // heap, where freeing them rarely gives pages back; a fixed one maps each on its own and
  // returns it when freed, so a window's memory follows what is alive.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
    return parsed.exitCode;
  }
  return app::RunApp(*parsed.options);
}
