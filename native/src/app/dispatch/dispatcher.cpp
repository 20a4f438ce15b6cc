// The table lives as long as the handler that holds it, so the seams it was given do too.
#include "src/app/dispatch/dispatcher.hpp"

#include <memory>

#include "shell/core/ipc/invoke.hpp"

namespace quvo::app {

shell::core::InvokeHandler make_dispatcher(CommandSeams seams) {
  auto table =
      std::make_shared<const std::vector<shell::core::Command>>(command_table(std::move(seams)));
  return [table](shell::core::Invoke& call, shell::core::AppHandle& app) {
    return shell::core::dispatch(*table, call.command, call, app);
  };
}

}  // namespace quvo::app
