// Handing the memory of large answers back to the system once they have gone. Main thread only.
#pragma once

#include <jsc/jsc.h>

#include <cstddef>

namespace quvo::shell::gtk {

// After a large answer has been handed to the web view, the engine still holds its copies for a
// while; a moment after the last of a burst, what the process's allocator keeps of them is
// returned, so the shell falls back to its size before the burst.
void return_memory_soon();

// An answer of `bytes` has just been handed over from `context`. The text it left in the shell's
// script heap is garbage from now on, but the engine collects a heap as small as ours only when
// its timer fires, so a burst of large answers would pile up until then: once enough of them
// have gone, the heap is collected at once.
void answer_handed_over(JSCContext* context, std::size_t bytes);

}  // namespace quvo::shell::gtk
