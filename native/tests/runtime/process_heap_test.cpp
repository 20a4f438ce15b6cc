// Large blocks are mapped apart whatever was freed before them, so freeing one hands it back.
#include "shell/runtime/process_heap.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quvo::shell::runtime {
namespace {

#if defined(__GLIBC__)
TEST(ProcessHeap, ABlockOfAFewMegabytesIsMappedApartEvenAfterALargerOneWasFreed) {
  give_large_blocks_back();
  // glibc's own threshold would rise to this block's size once it is freed, and keep the next
  // smaller ones in the heap, where freeing them returns nothing.
  void* volatile larger = std::malloc(8u << 20);  // volatile: the pair is not optimised away
  std::free(larger);

  const auto mapped_before = mallinfo2().hblkhd;
  void* block = std::malloc(2u << 20);
  ASSERT_NE(block, nullptr);
  EXPECT_GE(mallinfo2().hblkhd, mapped_before + (2u << 20));
  std::free(block);
  EXPECT_EQ(mallinfo2().hblkhd, mapped_before);
}
#endif

}  // namespace
}  // namespace quvo::shell::runtime
