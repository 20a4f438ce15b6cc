// One pending timer, restarted by each large answer, so a burst is followed by a single trim.
#include "shell/gtk/webview/memory_return.hpp"

#include <dlfcn.h>
#include <glib.h>

#include "shell/runtime/process_heap.hpp"

namespace quvo::shell::gtk {
namespace {

constexpr guint kQuietMs = 1000;
// What may be handed over between two collections of the script heap.
constexpr std::size_t kCollectEveryBytes = 16u << 20;
guint pending = 0;
std::size_t handed_since_collection = 0;

// The engine's own entry points for a collection now and for giving its allocator's free pages
// back. They are exported but not in its public headers, so they are looked up when first needed;
// where a build lacks them, the engine's timers do the same a few seconds later.
using CollectHeap = void (*)(JSCContext*, bool sanitize_stack);
using ReturnFreePages = void (*)();

CollectHeap collect_heap() {
  static const auto found = reinterpret_cast<CollectHeap>(
      dlsym(RTLD_DEFAULT, "_Z24jscContextGarbageCollectP11_JSCContextb"));
  return found;
}

ReturnFreePages return_free_pages() {
  static const auto found =
      reinterpret_cast<ReturnFreePages>(dlsym(RTLD_DEFAULT, "pas_scavenger_run_synchronously_now"));
  return found;
}

gboolean trim(gpointer) {
  pending = 0;
  if (auto give_back = return_free_pages()) give_back();
  runtime::give_free_memory_back();
  return G_SOURCE_REMOVE;
}

}  // namespace

void return_memory_soon() {
  if (pending) g_source_remove(pending);
  pending = g_timeout_add(kQuietMs, &trim, nullptr);
}

void answer_handed_over(JSCContext* context, std::size_t bytes) {
  handed_since_collection += bytes;
  if (handed_since_collection >= kCollectEveryBytes) {
    handed_since_collection = 0;
    if (auto collect = collect_heap()) collect(context, false);
    if (auto give_back = return_free_pages()) give_back();
  }
  return_memory_soon();
}

}  // namespace quvo::shell::gtk
