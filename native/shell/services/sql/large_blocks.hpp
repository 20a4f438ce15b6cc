// Large blocks of memory go back to the system as soon as they are freed. Any thread.
#pragma once

namespace quvo::shell::services {

// Blocks of a megabyte and more are mapped apart and unmapped when freed, process-wide: glibc
// would otherwise raise its threshold past the large answers' size after the first is freed, and
// each task thread's heap would keep the answers it built, many times what answers may hold
// together. Set once, before the first answer.
void give_large_blocks_back();

}  // namespace quvo::shell::services
