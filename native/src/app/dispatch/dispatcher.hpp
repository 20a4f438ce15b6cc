// The application's own commands, called by name from our own pages.
#pragma once

#include "shell/core/builder.hpp"
#include "src/app/dispatch/command_tables.hpp"

namespace quvo::app {

// Searches one table, built here from `seams`, by exact command name. The handler is true when the
// call names one of our commands (it is then answered, now or by its task); false leaves the call
// to the shell, which answers "Command <name> not found". Main thread.
shell::core::InvokeHandler make_dispatcher(CommandSeams seams);

}  // namespace quvo::app
