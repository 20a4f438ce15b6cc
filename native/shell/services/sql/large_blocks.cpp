// A fixed threshold for mapping a block apart: glibc's own grows with the blocks freed.
#include "shell/services/sql/large_blocks.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quvo::shell::services {

void give_large_blocks_back() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace quvo::shell::services
