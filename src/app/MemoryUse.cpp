#include "app/MemoryUse.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/BackgroundWork.h"

namespace app {

#if defined(__GLIBC__)
namespace {
constexpr int kMappedFrom = 128 * 1024;
}  // namespace
#endif

void TuneMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

void SettleFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);  // mallopt merges the freed small blocks first; the policy stays
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  platform::BackgroundWork::Run([] { return malloc_trim(0); });
#endif
}

}  // namespace app
