#include "app/MemoryUse.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/BackgroundWork.h"

namespace app {

void TuneMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  platform::BackgroundWork::Run([] { return malloc_trim(0); });
#endif
}

}  // namespace app
