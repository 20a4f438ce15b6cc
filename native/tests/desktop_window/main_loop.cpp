// Iterating the default context without blocking, with a short sleep whenever nothing was ready.
#include "tests/desktop_window/main_loop.hpp"

#include <glib.h>

namespace quvo::tests {

bool turn_main_loop_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return done();
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
  }
  return true;
}

void turn_main_loop_for(std::chrono::milliseconds span) {
  turn_main_loop_until([] { return false; }, span);
}

}  // namespace quvo::tests
