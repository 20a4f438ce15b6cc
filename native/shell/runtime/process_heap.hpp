// How the process's heap hands memory back to the system. Any thread.
#pragma once

namespace quvo::shell::runtime {

// Blocks of a megabyte and more are mapped apart and unmapped when freed, process-wide: glibc
// would otherwise raise its threshold past the large answers' size after the first is freed, and
// each task thread's heap would keep the answers it built, many times what answers may hold
// together. Set once, before the first answer.
void give_large_blocks_back();

// What the heap keeps free in its arenas goes back to the system, after a burst of large blocks.
void give_free_memory_back();

}  // namespace quvo::shell::runtime
