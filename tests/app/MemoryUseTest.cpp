#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/MemoryUse.h"

namespace {

#if defined(__GLIBC__)
// Small blocks freed by the thousand, as a scene load frees them, wait unmerged; once
// settled, none is left for the first larger allocation of play to merge.
TEST(MemoryUseTest, SettlingMergesTheSmallBlocksALoadFreed) {
  std::vector<void*> blocks(20000);
  for (void*& block : blocks) block = std::malloc(48);
  for (void* block : blocks) std::free(block);
  ASSERT_GT(mallinfo2().fsmblks, 0u) << "no freed small blocks to merge";
  app::SettleFreedMemory();
  EXPECT_EQ(mallinfo2().fsmblks, 0u);
}
#endif

}  // namespace
