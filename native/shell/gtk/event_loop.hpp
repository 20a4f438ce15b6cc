// Starting and running the user-interface event loop. Main thread only.
#pragma once

#include <functional>

namespace quvo::shell::core {
class App;
}

namespace quvo::shell::gtk {

// Initialises the toolkit; false when no display can be opened.
bool initialize();

// Runs `on_ready` once the loop has started, then the loop until the application exits; answers
// the exit code.
int run_event_loop(core::App& app, std::function<void()> on_ready);

}  // namespace quvo::shell::gtk
