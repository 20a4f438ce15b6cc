// One pending timer, restarted by each large answer, so a burst is followed by a single trim.
#include "shell/gtk/webview/memory_return.hpp"

#include <glib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quvo::shell::gtk {
namespace {

constexpr guint kQuietMs = 1000;
guint pending = 0;

gboolean trim(gpointer) {
  pending = 0;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  return G_SOURCE_REMOVE;
}

}  // namespace

void return_memory_soon() {
  if (pending) g_source_remove(pending);
  pending = g_timeout_add(kQuietMs, &trim, nullptr);
}

}  // namespace quvo::shell::gtk
