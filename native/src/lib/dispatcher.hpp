// The application's own commands, called by name from our own pages.
#pragma once

namespace quvo::shell::core {
class AppHandle;
struct Invoke;
}  // namespace quvo::shell::core

namespace quvo::app {

// True when `call` names one of our commands (it is then answered, now or by its task); false
// leaves the call to the shell, which answers "Command <name> not found". Main thread.
bool handle_invoke(shell::core::Invoke& call, shell::core::AppHandle& app);

}  // namespace quvo::app
