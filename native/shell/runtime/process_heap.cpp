// glibc's heap tuned and trimmed; elsewhere the C library's own ways stand.
#include "shell/runtime/process_heap.hpp"

// __GLIBC__ comes from the C library's own headers, so one of them is read before it is asked.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quvo::shell::runtime {

void give_large_blocks_back() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void give_free_memory_back() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace quvo::shell::runtime
