// Handing the memory of large answers back to the system once they have gone. Main thread only.
#pragma once

namespace quvo::shell::gtk {

// After a large answer has been handed to the web view, the engine still holds its copies for a
// while; a moment after the last of a burst, what the process's allocator keeps of them is
// returned, so the shell falls back to its size before the burst.
void return_memory_soon();

}  // namespace quvo::shell::gtk
